// The date line under the wheels and the aspect grids.
#pragma once

#include <string_view>

#include "astrocore/chart.h"
#include "wingraph/wingraph.h"

namespace chartdraw {

// "Data: DD-MM-YYYY ora: TT.TT" in yellow, left edge on x = 20, bottom edge on y; `label`
// takes the place of "Data: ".
void DrawDateCaption(wingraph::Device& dev, const astrocore::ChartInput& input, int y,
                     std::string_view label = "Data: ");

}  // namespace chartdraw
