#include "biorhythm/program.h"

#include <cstdio>

#include "biorhythm/dialogue.h"
#include "biorhythm/key_loop.h"

namespace biorhythm {

int RunBiorhythm(console::Console& con, wingraph::Device& dev, const BiorhythmOptions& options) {
  ProgramState state = RunDialogue(con);
  state.screens.folder = options.saveDir;
  wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle);
  ShowChart(dev, state);
  SaveShownChart(dev, state);
  RunKeyLoop(dev, state);
  wingraph::CloseGraph(dev);
  // Reported only now: a copy that failed never keeps the screens from being shown.
  return wingraph::SavingStatus(state.screens, "biorhythm", stderr);
}

}  // namespace biorhythm
