// The page-flipping frame loop of the animated chart.
#pragma once

#include <string>

#include "astrocore/precise_chart.h"
#include "chartanim/clock.h"
#include "wingraph/wingraph.h"

namespace chartanim {

// Shows one chart per key until Esc; the window stays open. Each frame is drawn on the
// hidden page and shown at the next key, so a half-drawn wheel is never on screen. Returns
// empty after Esc, or why a frame's chart could not be made (nothing is drawn for it).
std::string RunAnimation(wingraph::Device& dev, AnimationClock clock, bool precise = false);

}  // namespace chartanim
