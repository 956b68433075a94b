#include "chartanim/program.h"

#include "chartanim/dialogue.h"
#include "chartanim/frame_loop.h"

namespace chartanim {

int RunChartAnim(console::Console& con, wingraph::Device& dev, const AnimationOptions& options) {
  (void)options;
  if (!wingraph::PrepareGraphFor(kProgramName)) return 1;  // before any question is asked
  const AnimationClock clock = ReadAnimationClock(con);
  if (console::InputEndedOnTerminal(con)) return 1;
  wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle);
  RunAnimation(dev, clock);
  wingraph::CloseGraph(dev);
  console::ReportInputFailure(con, kProgramName);
  return console::InputFailed(con) ? 1 : 0;
}

}  // namespace chartanim
