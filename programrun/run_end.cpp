// The end of a program's run; see run_end.h.
#include "programrun/run_end.h"

namespace programrun {

int EndRun(console::Console& con, wingraph::Device& dev, std::string_view program,
           const wingraph::ScreenFiles& files) {
  wingraph::CloseGraph(dev);
  console::ReportInputFailure(con, program);
  const int savingStatus = wingraph::SavingStatus(files, program, con.err);
  return console::InputFailed(con) ? 1 : savingStatus;
}

}  // namespace programrun
