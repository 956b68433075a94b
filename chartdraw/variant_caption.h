// The lines at the foot of a chart wheel naming a house system other than Placidus and a
// sidereal zodiac; a default chart has none.
#pragma once

#include <string>
#include <vector>

#include "astrocore/chart.h"
#include "wingraph/wingraph.h"

namespace chartdraw {

// "Case: Koch" when the cusps are from a house system asked for other than Placidus (the one
// used, Porphyry where the one asked has no answer), then "Zodiac sideral: Lahiri" for a
// sidereal chart, in the programs' bytes; empty for the chart's own Placidus cusps in the
// tropical zodiac.
std::vector<std::string> VariantCaptionLines(const astrocore::ChartRecord& chart);

// VariantCaptionLines in yellow, left edge on x = 20, the last line's bottom on the window's
// last row and each line before it one text line higher: below the wheel's lowest point,
// where no part of the wheel reaches. Leaves the justification and colour as the date caption
// sets them.
void DrawVariantCaption(wingraph::Device& dev, const astrocore::ChartRecord& chart);

}  // namespace chartdraw
