// The two chart wheel screens of the natal chart: the wheel with names and the wheel with
// symbols, each with the body table and the date caption, and the lines naming a house
// system other than Placidus and a sidereal zodiac.
#pragma once

#include "astrocore/chart.h"
#include "wingraph/wingraph.h"

namespace natalchart {

// The wheel with the names of the signs and bodies.
void DrawNameWheel(wingraph::Device& dev, const astrocore::ChartRecord& chart);
// The glyph wheel in its natal style: thick rings and ten-degree ticks.
void DrawGlyphWheel(wingraph::Device& dev, const astrocore::ChartRecord& chart);

}  // namespace natalchart
