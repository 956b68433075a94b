// The name wheel and the natal glyph wheel.
#include "natalchart/wheels.h"

#include <numbers>

#include "chartdraw/body_table.h"
#include "chartdraw/date_caption.h"
#include "chartdraw/wheel.h"
#include "chartdraw/wheel_geometry.h"
#include "wingraph/palette.h"

namespace natalchart {

using chartdraw::kRadiansPerDegree;
using chartdraw::PixelPoint;
using chartdraw::PolarPoint;
using chartdraw::WheelGeometry;

void DrawNameWheel(wingraph::Device& dev, const astrocore::ChartRecord& chart) {
  const WheelGeometry g = chartdraw::WheelGeometryOf(dev);
  const PixelPoint centre{g.cx, g.cy};
  wingraph::Circle(dev, g.cx, g.cy, g.radius);
  wingraph::SetTextStyle(dev, wingraph::kFontCourierNew, wingraph::kTextHorizontal,
                         wingraph::kTextSizeDouble);
  for (int i = 1; i <= astrocore::kSignCount; ++i) {
    const double a = chartdraw::SectorAngle(i);
    wingraph::SetTextJustify(dev, wingraph::kJustifyCentre, wingraph::kJustifyBottom);
    wingraph::SetColor(dev, wingraph::kWhite);
    chartdraw::LineBetween(dev, centre, PolarPoint(g, a, g.radius));

    const PixelPoint label = PolarPoint(g, a + std::numbers::pi / 12, g.radius / 2.0);
    wingraph::OutTextXY(dev, label.x, label.y, astrocore::SignName[i]);

    // Each body on its own ring, so equal longitudes stay apart.
    wingraph::SetTextJustify(dev, wingraph::kJustifyCentre, wingraph::kJustifyBottom);
    wingraph::SetColor(dev, wingraph::kYellow);
    const PixelPoint body =
        PolarPoint(g, chart.bodyLongitude[i] * kRadiansPerDegree, g.radius - 7 * i);
    wingraph::Circle(dev, body.x, body.y, 1);
    wingraph::SetColor(dev, wingraph::kLightRed);
    wingraph::OutTextXY(dev, body.x, body.y, astrocore::BodyName[i]);

    wingraph::SetColor(dev, wingraph::kGreen);
    chartdraw::LineBetween(dev, PolarPoint(g, chart.houseCusp[i] * kRadiansPerDegree, g.radius),
                           centre);
    chartdraw::DrawHouseNumber(dev, g, chart, i, 0);
  }
  chartdraw::DrawBodyTable(dev, chart, chartdraw::kGlyphBodyRowStyle);
  chartdraw::DrawDateCaption(dev, chart.input, chartdraw::kGlyphWheelStyle.captionY);
}

void DrawGlyphWheel(wingraph::Device& dev, const astrocore::ChartRecord& chart) {
  chartdraw::DrawGlyphWheel(dev, chart, chartdraw::kGlyphWheelStyle);
}

}  // namespace natalchart
