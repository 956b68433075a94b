#include "biorhythm/program.h"

#include "biorhythm/dialogue.h"
#include "biorhythm/key_loop.h"

namespace biorhythm {

int RunBiorhythm(console::Console& con, wingraph::Device& dev, const BiorhythmOptions& options) {
  (void)options;
  if (!wingraph::PrepareGraphFor(kProgramName)) return 1;  // before any question is asked
  ProgramState state = RunDialogue(con);
  if (console::InputEndedOnTerminal(con)) return 1;
  wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle);
  ShowChart(dev, state);
  RunKeyLoop(dev, state);
  wingraph::CloseGraph(dev);
  console::ReportInputFailure(con, kProgramName);
  return console::InputFailed(con) ? 1 : 0;
}

}  // namespace biorhythm
