// The frame loop of the animated chart: each frame's chart drawn on the hidden page, the
// clock advanced, a key awaited.
#include "chartanim/frame_loop.h"

#include "chartanim/animated_wheel.h"
#include "chartdraw/two_wheels.h"

namespace chartanim {

namespace {

// The loop for either clock: `frameInput` gives the chart input of the clock's frame,
// `advance` moves the clock on.
template <typename Clock, typename FrameInput, typename Advance>
astrocore::ChartResult RunFrames(wingraph::Device& dev, Clock& clock, astrocore::ChartSource source,
                                 const astrocore::ChartOptions& options,
                                 const astrocore::ChartRecord* natal, FrameInput frameInput,
                                 Advance advance) {
  int page = 0;
  while (true) {
    astrocore::ChartResult frame =
        astrocore::ComputeChosenChart(frameInput(clock), source, options);
    if (!astrocore::IsMade(frame)) return frame;
    // Draw on the page just hidden; the other one keeps showing the previous frame.
    wingraph::SetActivePage(dev, page);
    page = 1 - page;
    wingraph::SetVisualPage(dev, page);
    wingraph::ClearDevice(dev);
    if (natal != nullptr) {
      chartdraw::DrawTwoWheels(dev, *natal, frame.chart, kAnimatedWheelStyle);
    } else {
      DrawAnimatedWheel(dev, frame.chart);
    }
    advance(clock);
    if (wingraph::ReadKey(dev) == wingraph::kKeyEsc) return frame;
  }
}

}  // namespace

astrocore::ChartResult RunAnimation(wingraph::Device& dev, AnimationClock clock,
                                    astrocore::ChartSource source,
                                    const astrocore::ChartOptions& options,
                                    const astrocore::ChartRecord* natal) {
  return RunFrames(
      dev, clock, source, options, natal, [](const AnimationClock& c) { return c.input; },
      AdvanceClock);
}

astrocore::ChartResult RunAnimation(wingraph::Device& dev, ZoneClock clock,
                                    astrocore::ChartSource source,
                                    const astrocore::ChartOptions& options,
                                    const astrocore::ChartRecord* natal) {
  return RunFrames(dev, clock, source, options, natal, ZoneFrameInput, AdvanceZoneClock);
}

}  // namespace chartanim
