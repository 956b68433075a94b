// The frame loop of the animated chart: each frame's chart drawn on the hidden page, the
// clock advanced, a key awaited.
#include "chartanim/frame_loop.h"

#include "astrocore/chart.h"
#include "chartanim/animated_wheel.h"

namespace chartanim {

std::string RunAnimation(wingraph::Device& dev, AnimationClock clock, bool precise) {
  int page = 0;
  while (true) {
    const astrocore::PreciseChartResult frame = astrocore::ComputeChosenChart(clock.input, precise);
    if (!frame.ok) return frame.error;
    // Draw on the page just hidden; the other one keeps showing the previous frame.
    wingraph::SetActivePage(dev, page);
    page = 1 - page;
    wingraph::SetVisualPage(dev, page);
    wingraph::ClearDevice(dev);
    DrawAnimatedWheel(dev, frame.chart);
    AdvanceClock(clock);
    if (wingraph::ReadKey(dev) == wingraph::kKeyEsc) return {};
  }
}

}  // namespace chartanim
