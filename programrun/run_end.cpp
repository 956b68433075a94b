// The end of a program's run; see run_end.h.
#include "programrun/run_end.h"

#include "textcore/escaped_bytes.h"

namespace programrun {

int EndRun(console::Console& con, wingraph::Device& dev, std::string_view program,
           fileset::FileSet& files) {
  // Asked before the window closes, which ends the scripted run's driver.
  const bool snapshotFailed = wingraph::SnapshotFailed(dev);
  wingraph::CloseGraph(dev);
  console::Flush(con);  // the last output's failure, if any, shows here
  console::ReportInputFailure(con, program);
  console::ReportOutputFailure(con, program);
  // Files of a run that went wrong would replace good ones with a chart of zeros or of
  // nothing anyone saw.
  const bool wentWell = !console::InputFailed(con) && !console::OutputFailed(con);
  if (wentWell) {
    fileset::CommitFiles(files);
  } else {
    fileset::DiscardFiles(files);
  }
  // The path is the user's own words: shown escaped, as every value a line quotes.
  if (!files.failure.empty()) {
    console::ReportError(
        con, program, textcore::EscapeBytes(files.failure, textcore::KeptBytes::kAllButControls));
  }
  return wentWell && files.failure.empty() && !snapshotFailed ? 0 : 1;
}

int EndRun(console::Console& con, wingraph::Device& dev, std::string_view program) {
  fileset::FileSet none;
  return EndRun(con, dev, program, none);
}

}  // namespace programrun
