#include "chartanim/program.h"

#include "chartanim/dialogue.h"
#include "chartanim/frame_loop.h"

namespace chartanim {

int RunChartAnim(console::Console& con, wingraph::Device& dev, const AnimationOptions& options) {
  (void)options;
  const AnimationClock clock = ReadAnimationClock(con);
  wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle);
  RunAnimation(dev, clock);
  wingraph::CloseGraph(dev);
  return 0;
}

}  // namespace chartanim
