// One frame of the planetarium's loop.
#pragma once

#include "planetarium/view_state.h"
#include "wingraph/wingraph.h"

namespace planetarium {

// One frame: the clock when real time is on, the page flip, the clear and the picture.
void DrawFrame(wingraph::Device& dev, PlanetariumState& state);

}  // namespace planetarium
