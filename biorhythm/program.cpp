// RunBiorhythm: the dialogue, the window with the first chart, the key loop and the exit
// status.
#include "biorhythm/program.h"

#include "biorhythm/dialogue.h"
#include "biorhythm/key_loop.h"
#include "programrun/run_end.h"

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
  return programrun::EndRun(con, dev, kProgramName, state.screens);
}

}  // namespace biorhythm
