#include "biorhythm/program.h"

#include "biorhythm/dialogue.h"
#include "biorhythm/key_loop.h"

namespace biorhythm {

int RunBiorhythm(console::Console& con, wingraph::Device& dev, const BiorhythmOptions& options) {
  (void)options;
  ProgramState state = RunDialogue(con);
  wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle);
  ShowChart(dev, state);
  RunKeyLoop(dev, state);
  wingraph::CloseGraph(dev);
  return 0;
}

}  // namespace biorhythm
