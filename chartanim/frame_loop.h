// The page-flipping frame loop of the animated chart.
#pragma once

#include "astrocore/chart_source.h"
#include "chartanim/clock.h"
#include "chartanim/zone_clock.h"
#include "wingraph/wingraph.h"

namespace chartanim {

// Shows one chart per key until Esc, each from `source` drawn as `options` say; the window
// stays open. Each frame is drawn on the hidden page and shown at the next key, so a
// half-drawn wheel is never on screen. With a `natal` chart, that one stays inside and each
// frame's bodies stand on the ring around it (see chartdraw::DrawTwoWheels). Returns the last
// chart asked for: made when the loop ended at Esc, else the frame's that could not be made
// (nothing is drawn for it).
astrocore::ChartResult RunAnimation(
    wingraph::Device& dev, AnimationClock clock,
    astrocore::ChartSource source = astrocore::ChartSource::kMeanOrbits,
    const astrocore::ChartOptions& options = {}, const astrocore::ChartRecord* natal = nullptr);

// The same with a clock that follows a zone's legal time.
astrocore::ChartResult RunAnimation(
    wingraph::Device& dev, ZoneClock clock,
    astrocore::ChartSource source = astrocore::ChartSource::kMeanOrbits,
    const astrocore::ChartOptions& options = {}, const astrocore::ChartRecord* natal = nullptr);

}  // namespace chartanim
