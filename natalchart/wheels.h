// The two chart wheel screens of the natal chart: the wheel with names and the wheel with
// symbols, each with the body table and the date caption.
#pragma once

#include "astrocore/chart.h"
#include "chartdraw/date_caption.h"
#include "chartdraw/glyphs.h"
#include "wingraph/wingraph.h"

namespace natalchart {

// The natal screens draw their symbols and captions with the shared chart routines.
using chartdraw::DrawBodyGlyph;
using chartdraw::DrawDateCaption;

void DrawNameWheel(wingraph::Device& dev, const astrocore::ChartRecord& chart);
// The glyph wheel in its natal style: thick rings and ten-degree ticks.
void DrawGlyphWheel(wingraph::Device& dev, const astrocore::ChartRecord& chart);

}  // namespace natalchart
