#include "biorhythm/program.h"

#include <cstdio>

#include "biorhythm/dialogue.h"
#include "biorhythm/key_loop.h"

namespace biorhythm {

int RunBiorhythm(console::Console& con, wingraph::Device& dev, const BiorhythmOptions& options) {
  if (!wingraph::PrepareGraphFor(kProgramName)) return 1;  // before any question is asked
  ProgramState state = RunDialogue(con);
  if (console::InputEndedOnTerminal(con)) return 1;
  state.screens.folder = options.saveDir;
  if (!wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle)) return 1;
  ShowChart(dev, state);
  SaveShownChart(dev, state);
  RunKeyLoop(dev, state);
  wingraph::CloseGraph(dev);
  console::ReportInputFailure(con, kProgramName);
  // Reported only now: a copy that failed never keeps the screens from being shown.
  const int savingStatus = wingraph::SavingStatus(state.screens, kProgramName, con.err);
  return console::InputFailed(con) ? 1 : savingStatus;
}

}  // namespace biorhythm
