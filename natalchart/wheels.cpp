// The name wheel and the natal glyph wheel.
#include "natalchart/wheels.h"

#include "chartdraw/body_table.h"
#include "chartdraw/date_caption.h"
#include "chartdraw/sign_names.h"
#include "chartdraw/variant_caption.h"
#include "chartdraw/wheel.h"
#include "chartdraw/wheel_geometry.h"
#include "wingraph/palette.h"

namespace natalchart {

using chartdraw::kRadiansPerDegree;
using chartdraw::PixelPoint;
using chartdraw::PolarPoint;
using chartdraw::WheelGeometry;

namespace {

// Where the name wheel places its texts.
struct NameWheelLayout {
  double signNameDivisor = 2.0;  // sign names at radius / signNameDivisor from the centre
  int bodyRingStep = 7;          // body n on the ring n steps inside the outer circle
  int bodyMarkerRadius = 1;      // the yellow circle on a body's place
};

constexpr NameWheelLayout kNameWheelLayout{};

}  // namespace

void DrawNameWheel(wingraph::Device& dev, const astrocore::ChartRecord& chart) {
  const NameWheelLayout& L = kNameWheelLayout;
  const WheelGeometry g = chartdraw::WheelGeometryOf(dev);
  const PixelPoint centre{g.cx, g.cy};
  wingraph::Circle(dev, g.cx, g.cy, g.radius);
  wingraph::SetTextStyle(dev, wingraph::kFontCourierNew, wingraph::kTextHorizontal,
                         wingraph::kTextSizeDouble);
  // One round per sign also draws the body and the house of the same number (bodies kSun to
  // kMidheaven), so the parts of the wheel overlap as they always have.
  for (int sign = 1; sign <= astrocore::kSignCount; ++sign) {
    const int body = sign;
    const int house = sign;
    const double a = chartdraw::SectorAngle(sign);
    wingraph::SetTextJustify(dev, wingraph::kJustifyCentre, wingraph::kJustifyBottom);
    wingraph::SetColor(dev, wingraph::kWhite);
    chartdraw::LineBetween(dev, centre, PolarPoint(g, a, g.radius));

    const PixelPoint label =
        PolarPoint(g, a + chartdraw::kHalfSectorAngle, g.radius / L.signNameDivisor);
    wingraph::OutTextXY(dev, label.x, label.y, chartdraw::SignName[sign]);

    // Each body on its own ring, so equal longitudes stay apart.
    wingraph::SetTextJustify(dev, wingraph::kJustifyCentre, wingraph::kJustifyBottom);
    wingraph::SetColor(dev, wingraph::kYellow);
    const PixelPoint bodyPoint = PolarPoint(g, chart.bodyLongitude[body] * kRadiansPerDegree,
                                            g.radius - L.bodyRingStep * body);
    wingraph::Circle(dev, bodyPoint.x, bodyPoint.y, L.bodyMarkerRadius);
    wingraph::SetColor(dev, wingraph::kLightRed);
    wingraph::OutTextXY(dev, bodyPoint.x, bodyPoint.y, astrocore::BodyName[body]);

    wingraph::SetColor(dev, wingraph::kGreen);
    chartdraw::LineBetween(dev, PolarPoint(g, chart.houseCusp[house] * kRadiansPerDegree, g.radius),
                           centre);
    chartdraw::DrawHouseNumber(dev, g, chart, house, 0);
  }
  chartdraw::DrawBodyTable(dev, chart, chartdraw::kGlyphBodyRowStyle);
  chartdraw::DrawDateCaption(dev, chart.input, chartdraw::kGlyphWheelStyle.captionY);
  chartdraw::DrawVariantCaption(dev, chart);
}

void DrawGlyphWheel(wingraph::Device& dev, const astrocore::ChartRecord& chart) {
  chartdraw::DrawGlyphWheel(dev, chart, chartdraw::kGlyphWheelStyle);
}

}  // namespace natalchart
