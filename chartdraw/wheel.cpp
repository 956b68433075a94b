// The glyph wheel and its variants.
#include "chartdraw/wheel.h"

#include <numbers>
#include <string>

#include "chartdraw/date_caption.h"
#include "chartdraw/glyphs.h"

namespace chartdraw {

namespace {

void SetWheelLineStyle(wingraph::Device& dev, int thickness) {
  wingraph::SetLineStyle(dev, wingraph::kLineSolid, wingraph::kLineNoPattern, thickness);
}

}  // namespace

void LineBetween(wingraph::Device& dev, PixelPoint a, PixelPoint b) {
  wingraph::Line(dev, a.x, a.y, b.x, b.y);
}

void DrawHouseNumber(wingraph::Device& dev, const WheelGeometry& g,
                     const astrocore::ChartRecord& chart, int house, int drop) {
  const PixelPoint p =
      PolarPoint(g, HouseLabelAngle(chart, house) * kRadiansPerDegree, g.radius / 4);
  wingraph::OutTextXY(dev, p.x, p.y + drop, std::to_string(house));
}

void DrawGlyphWheel(wingraph::Device& dev, const astrocore::ChartRecord& chart,
                    const WheelStyle& style) {
  const WheelGeometry g = WheelGeometryOf(dev);
  const PixelPoint centre{g.cx, g.cy};
  if (style.thickLines) SetWheelLineStyle(dev, wingraph::kLineThick);
  wingraph::SetColor(dev, wingraph::kWhite);
  wingraph::Circle(dev, g.cx, g.cy, g.radius);
  wingraph::Circle(dev, g.cx, g.cy, g.radius - 40);
  wingraph::SetColor(dev, wingraph::kGreen);
  wingraph::Circle(dev, g.cx, g.cy, g.radius / 4 + 10);
  wingraph::SetTextStyle(dev, wingraph::kFontCourierNew, wingraph::kTextHorizontal,
                         wingraph::kTextSizeDouble);

  for (int i = 1; i <= astrocore::kSignCount; ++i) {
    const double a = SectorAngle(i);
    wingraph::SetColor(dev, wingraph::kWhite);
    if (style.thickLines) SetWheelLineStyle(dev, wingraph::kLineThick);
    LineBetween(dev, PolarPoint(g, a, g.radius - 40), PolarPoint(g, a, g.radius));
    const PixelPoint sign = PolarPoint(g, a + std::numbers::pi / 12, g.radius - 20);
    DrawSignGlyph(dev, sign.x, sign.y, i, wingraph::kWhite);

    // Cusps and ticks are thin even on the thick-lined wheel.
    if (style.thickLines) SetWheelLineStyle(dev, wingraph::kLineNormal);
    if (style.tenDegreeTicks) {
      wingraph::SetColor(dev, wingraph::kCyan);
      for (int m = 1; m <= 2; ++m) {
        const double tick = a + m * std::numbers::pi / 18;
        LineBetween(dev, PolarPoint(g, tick, g.radius - 40), PolarPoint(g, tick, g.radius));
      }
    }

    // Planets on rings 10 pixels apart, the Ascendant and Midheaven on the points' ring.
    const bool planet = i <= 10;
    const int r = planet ? g.radius - 40 - 10 * i : g.radius - 150;
    const int colour = planet ? wingraph::kLightRed : wingraph::kLightMagenta;
    const PixelPoint body = PolarPoint(g, chart.bodyLongitude[i] * kRadiansPerDegree, r);
    DrawBodyGlyph(dev, body.x, body.y, i, colour, style.pointTextDrop);
    wingraph::PutPixel(dev, body.x, body.y + style.markerDrop, wingraph::kYellow);

    const bool angular = i == 1 || i == 4 || i == 7 || i == 10;
    wingraph::SetColor(dev, angular ? wingraph::kLightMagenta : wingraph::kGreen);
    LineBetween(dev, PolarPoint(g, chart.houseCusp[i] * kRadiansPerDegree, g.radius), centre);

    // Font and justification are those DrawBodyGlyph left.
    wingraph::SetColor(dev, wingraph::kGreen);
    DrawHouseNumber(dev, g, chart, i, style.houseNumberDrop);
  }

  for (int k = 13; k <= astrocore::kBodyCount; ++k) {
    const PixelPoint body =
        PolarPoint(g, chart.bodyLongitude[k] * kRadiansPerDegree, g.radius - 150);
    DrawBodyGlyph(dev, body.x, body.y, k, style.pointColours[k - 13], style.pointTextDrop);
    wingraph::PutPixel(dev, body.x, body.y, wingraph::kYellow);
  }
  DrawBodyTable(dev, chart, style.bodyRow);
  DrawDateCaption(dev, chart.input, style.captionY);
}

}  // namespace chartdraw
