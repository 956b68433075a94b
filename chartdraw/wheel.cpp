// The glyph wheel and its variants.
#include "chartdraw/wheel.h"

#include <numbers>
#include <string>

#include "chartdraw/date_caption.h"
#include "chartdraw/glyphs.h"
#include "chartdraw/variant_caption.h"

namespace chartdraw {

namespace {

// Houses 1, 4, 7 and 10 begin at the four angles; their cusps are drawn in their own colour.
bool IsAngularHouse(int house) {
  return house == 1 || house == 4 || house == 7 || house == 10;
}

void SetWheelLineStyle(wingraph::Device& dev, int thickness) {
  wingraph::SetLineStyle(dev, wingraph::kLineSolid, wingraph::kLineNoPattern, thickness);
}

}  // namespace

void LineBetween(wingraph::Device& dev, PixelPoint a, PixelPoint b) {
  wingraph::Line(dev, a.x, a.y, b.x, b.y);
}

void DrawHouseNumber(wingraph::Device& dev, const WheelGeometry& g,
                     const astrocore::ChartRecord& chart, int house, int drop, int divisor) {
  const PixelPoint p =
      PolarPoint(g, HouseLabelAngle(chart, house) * kRadiansPerDegree, g.radius / divisor);
  wingraph::OutTextXY(dev, p.x, p.y + drop, std::to_string(house));
}

void DrawGlyphWheel(wingraph::Device& dev, const astrocore::ChartRecord& chart,
                    const WheelStyle& style) {
  DrawGlyphWheelAt(dev, chart, style, WheelGeometryOf(dev), kWheelLayout);
  DrawBodyTable(dev, chart, style.bodyRow);
  DrawDateCaption(dev, chart.input, style.captionY);
  DrawVariantCaption(dev, chart);
}

void DrawGlyphWheelAt(wingraph::Device& dev, const astrocore::ChartRecord& chart,
                      const WheelStyle& style, const WheelGeometry& g, const WheelLayout& layout) {
  const WheelLayout& L = layout;
  const PixelPoint centre{g.cx, g.cy};
  const int signBandInner = g.radius - L.signBand;
  if (style.thickLines) SetWheelLineStyle(dev, wingraph::kLineThick);
  wingraph::SetColor(dev, wingraph::kWhite);
  wingraph::Circle(dev, g.cx, g.cy, g.radius);
  wingraph::Circle(dev, g.cx, g.cy, signBandInner);
  wingraph::SetColor(dev, wingraph::kGreen);
  wingraph::Circle(dev, g.cx, g.cy, g.radius / L.houseNumberDivisor + L.hubGap);
  wingraph::SetTextStyle(dev, wingraph::kFontCourierNew, wingraph::kTextHorizontal,
                         wingraph::kTextSizeDouble);

  // One round per sign also draws the body and the house of the same number (bodies kSun to
  // kMidheaven), so the parts of the wheel overlap as they always have.
  static_assert(astrocore::kMidheaven == astrocore::kSignCount);
  for (int sign = 1; sign <= astrocore::kSignCount; ++sign) {
    const int body = sign;
    const int house = sign;
    const double a = SectorAngle(sign);
    wingraph::SetColor(dev, wingraph::kWhite);
    if (style.thickLines) SetWheelLineStyle(dev, wingraph::kLineThick);
    LineBetween(dev, PolarPoint(g, a, signBandInner), PolarPoint(g, a, g.radius));
    const PixelPoint signPoint = PolarPoint(g, a + kHalfSectorAngle, g.radius - L.signGlyphInset);
    DrawSignGlyph(dev, signPoint.x, signPoint.y, sign, wingraph::kWhite);

    // Cusps and ticks are thin even on the thick-lined wheel.
    if (style.thickLines) SetWheelLineStyle(dev, wingraph::kLineNormal);
    if (style.tenDegreeTicks) {
      wingraph::SetColor(dev, wingraph::kCyan);
      for (int m = 1; m <= 2; ++m) {
        const double tick = a + m * std::numbers::pi / 18;
        LineBetween(dev, PolarPoint(g, tick, signBandInner), PolarPoint(g, tick, g.radius));
      }
    }

    // Planets on rings inside the sign band, the Ascendant and Midheaven on the points' ring.
    const bool planet = astrocore::IsPlanet(body);
    const int r =
        planet ? g.radius - L.signBand - L.planetRingStep * body : g.radius - L.pointRingInset;
    const int colour = planet ? wingraph::kLightRed : wingraph::kLightMagenta;
    const PixelPoint bodyPoint = PolarPoint(g, chart.bodyLongitude[body] * kRadiansPerDegree, r);
    DrawBodyGlyph(dev, bodyPoint.x, bodyPoint.y, body, colour, style.pointTextDrop);
    wingraph::PutPixel(dev, bodyPoint.x, bodyPoint.y + style.markerDrop, wingraph::kYellow);

    wingraph::SetColor(dev, IsAngularHouse(house) ? wingraph::kLightMagenta : wingraph::kGreen);
    LineBetween(dev, PolarPoint(g, chart.houseCusp[house] * kRadiansPerDegree, g.radius), centre);

    // Font and justification are those DrawBodyGlyph left.
    wingraph::SetColor(dev, wingraph::kGreen);
    DrawHouseNumber(dev, g, chart, house, style.houseNumberDrop, L.houseNumberDivisor);
  }

  for (int body = astrocore::kVertex; body <= astrocore::kLastChartPoint; ++body) {
    const PixelPoint bodyPoint =
        PolarPoint(g, chart.bodyLongitude[body] * kRadiansPerDegree, g.radius - L.pointRingInset);
    DrawBodyGlyph(dev, bodyPoint.x, bodyPoint.y, body,
                  style.pointColours[body - astrocore::kVertex], style.pointTextDrop);
    wingraph::PutPixel(dev, bodyPoint.x, bodyPoint.y, wingraph::kYellow);
  }
}

}  // namespace chartdraw
