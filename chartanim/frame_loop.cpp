// The frame loop of the animated chart: each frame's chart drawn on the hidden page, the
// clock advanced, a key awaited.
#include "chartanim/frame_loop.h"

#include "chartanim/animated_wheel.h"

namespace chartanim {

astrocore::ChartResult RunAnimation(wingraph::Device& dev, AnimationClock clock,
                                    astrocore::ChartSource source,
                                    const astrocore::ChartOptions& options) {
  int page = 0;
  while (true) {
    astrocore::ChartResult frame = astrocore::ComputeChosenChart(clock.input, source, options);
    if (!astrocore::IsMade(frame)) return frame;
    // Draw on the page just hidden; the other one keeps showing the previous frame.
    wingraph::SetActivePage(dev, page);
    page = 1 - page;
    wingraph::SetVisualPage(dev, page);
    wingraph::ClearDevice(dev);
    DrawAnimatedWheel(dev, frame.chart);
    AdvanceClock(clock);
    if (wingraph::ReadKey(dev) == wingraph::kKeyEsc) return frame;
  }
}

}  // namespace chartanim
