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

// Where the rings of a chart wheel lie, in pixels inwards from its outer radius unless said.
struct WheelLayout {
  int signBand = 40;           // the band of the sign symbols, inside the outer circle
  int signGlyphInset = 20;     // the sign symbols, in the middle of that band
  int planetRingStep = 10;     // planet n on the ring n steps inside the sign band
  int pointRingInset = 150;    // the ring of the chart points
  int houseNumberDivisor = 4;  // house numbers at radius / houseNumberDivisor from the centre
  int hubGap = 10;             // the green circle this far outside the house numbers' radius
};

inline constexpr WheelLayout kWheelLayout{};

// Everything in which the animated chart's wheel differs from the natal glyph wheel. The
// animated frame uses thin lines without SetLineStyle, no ticks, markers 8 and house numbers
// 10 pixels lower, point texts 8 lower, its own point colours, body row and caption line 390.
struct WheelStyle {
  bool thickLines = true;  // 3-pixel rings and sign boundaries, set with SetLineStyle
  bool tenDegreeTicks = true;
  int markerDrop = 0;       // yellow dot of bodies kSun..kMidheaven this far below the symbol
  int houseNumberDrop = 0;  // house numbers this many pixels below their polar point
  // The colours of kVertex to kPartOfFortune, the points drawn after the signs.
  std::array<int, astrocore::kLastChartPoint - astrocore::kVertex + 1> pointColours = {
      wingraph::kLightMagenta, wingraph::kLightMagenta, wingraph::kLightMagenta};
  int pointTextDrop = 0;  // handed to DrawBodyGlyph for the wheel's chart points
  BodyRowStyle bodyRow;
  int captionY = 380;
};

inline constexpr WheelStyle kGlyphWheelStyle{};

// Rings, sign symbols, bodies, cusps, house numbers, the body table (light green), the date
// caption and, for a chart not of the default kind, the lines naming its house system and
// zodiac (see DrawVariantCaption).
void DrawGlyphWheel(wingraph::Device& dev, const astrocore::ChartRecord& chart,
                    const WheelStyle& style);

// The wheel alone of DrawGlyphWheel (rings, sign symbols, bodies, cusps and house numbers), at
// the centre and outer radius of `g` with the rings of `layout`.
void DrawGlyphWheelAt(wingraph::Device& dev, const astrocore::ChartRecord& chart,
                      const WheelStyle& style, const WheelGeometry& g, const WheelLayout& layout);

// A line in the current colour and line style.
void LineBetween(wingraph::Device& dev, PixelPoint a, PixelPoint b);
// House 1..12 written at its label angle, radius / divisor out, `drop` pixels lower, in the
// current colour, font and justification.
void DrawHouseNumber(wingraph::Device& dev, const WheelGeometry& g,
                     const astrocore::ChartRecord& chart, int house, int drop,
                     int divisor = kWheelLayout.houseNumberDivisor);

}  // namespace chartdraw
