// The chart wheel with sign and body symbols, drawn by one routine whose variants (the natal
// glyph wheel, the animated chart's frame) differ only in the data of a WheelStyle; and the
// pieces the natal name wheel shares with it.
#pragma once

#include <array>

#include "astrocore/chart.h"
#include "chartdraw/body_table.h"
#include "chartdraw/wheel_geometry.h"
#include "wingraph/palette.h"
#include "wingraph/wingraph.h"

namespace chartdraw {

// Everything in which the animated chart's wheel differs from the natal glyph wheel. The
// animated frame uses thin lines without SetLineStyle, no ticks, markers 8 and house numbers
// 10 pixels lower, point texts 8 lower, its own point colours, body row and caption line 390.
struct WheelStyle {
  bool thickLines = true;  // 3-pixel rings and sign boundaries, set with SetLineStyle
  bool tenDegreeTicks = true;
  int markerDrop = 0;       // yellow dot of bodies 1..12 this many pixels below the symbol
  int houseNumberDrop = 0;  // house numbers this many pixels below their polar point
  std::array<int, 3> pointColours = {wingraph::kLightMagenta, wingraph::kLightMagenta,
                                     wingraph::kLightMagenta};  // bodies 13, 14, 15
  int pointTextDrop = 0;  // handed to DrawBodyGlyph for the wheel's points 11..15
  BodyRowStyle bodyRow;
  int captionY = 380;
};

inline constexpr WheelStyle kGlyphWheelStyle{};

// Rings, sign symbols, bodies, cusps, house numbers, the body table (x = 10, rows 1..15,
// light green) and the caption.
void DrawGlyphWheel(wingraph::Device& dev, const astrocore::ChartRecord& chart,
                    const WheelStyle& style);

// A line in the current colour and line style.
void LineBetween(wingraph::Device& dev, PixelPoint a, PixelPoint b);
// House 1..12 written at its label angle, a quarter of the radius out, `drop` pixels lower,
// in the current colour, font and justification.
void DrawHouseNumber(wingraph::Device& dev, const WheelGeometry& g,
                     const astrocore::ChartRecord& chart, int house, int drop);

}  // namespace chartdraw
