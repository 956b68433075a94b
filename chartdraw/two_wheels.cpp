// The screen of two charts: a natal wheel inside, a second chart's bodies around it.
#include "chartdraw/two_wheels.h"

#include "chartdraw/body_table.h"
#include "chartdraw/date_caption.h"
#include "chartdraw/glyphs.h"
#include "chartdraw/variant_caption.h"

namespace chartdraw {

namespace {

// The second chart's bodies on their lanes, each with its tick and its yellow marker pixel.
void DrawOuterRing(wingraph::Device& dev, const WheelGeometry& whole, const WheelGeometry& inner,
                   const astrocore::ChartRecord& second, bool thickLines) {
  // When thickLines is set, the line style goes back to solid at normal width before the ticks are
  // drawn. So the ticks stay thin whatever width the wheel's lines were drawn in.
  const TwoWheelLayout& L = kTwoWheelLayout;
  wingraph::SetColor(dev, wingraph::kWhite);
  wingraph::Circle(dev, whole.cx, whole.cy, whole.radius);
  if (thickLines) {
    wingraph::SetLineStyle(dev, wingraph::kLineSolid, wingraph::kLineNoPattern,
                           wingraph::kLineNormal);
  }
  for (int body = 1; body <= astrocore::kBodyCount; ++body) {
    // Each tick runs outwards from the inner wheel's edge, tickLength (5) pixels long, at the
    // body's exact longitude.
    const double a = second.bodyLongitude[body] * kRadiansPerDegree;
    wingraph::SetColor(dev, L.ringColour);
    LineBetween(dev, PolarPoint(whole, a, inner.radius),
                PolarPoint(whole, a, inner.radius + L.tickLength));
    // With an outer radius of 200, odd bodies (1, 3, ...) stand 10 pixels inside it, at 190, and
    // even ones 26 inside, at 174.
    const int lane = body % 2 == 1 ? L.outerLane : L.innerLane;
    const PixelPoint p = PolarPoint(whole, a, whole.radius - lane);
    DrawBodyGlyph(dev, p.x, p.y, body, L.ringColour, L.pointTextDrop);
    // The yellow pixel comes after the symbol, so it stays visible on the symbol's anchor point.
    wingraph::PutPixel(dev, p.x, p.y, wingraph::kYellow);
  }
}

}  // namespace

// Same centre, radius less ringWidth: an outer radius of 200 gives an inner one of 162.
WheelGeometry InnerWheelGeometry(const WheelGeometry& whole) {
  return {whole.radius - kTwoWheelLayout.ringWidth, whole.cx, whole.cy};
}

void DrawTwoWheels(wingraph::Device& dev, const astrocore::ChartRecord& first,
                   const astrocore::ChartRecord& second, const WheelStyle& style) {
  // The inner wheel is drawn first and the ring after it, so the ring's ticks lie over the inner
  // wheel's edge. The first chart's caption is drawn 20 pixels above the second chart's.
  const WheelGeometry whole = WheelGeometryOf(dev);
  const WheelGeometry inner = InnerWheelGeometry(whole);
  DrawGlyphWheelAt(dev, first, style, inner, kTwoWheelLayout.innerWheel);
  DrawOuterRing(dev, whole, inner, second, style.thickLines);
  DrawBodyTable(dev, second, style.bodyRow);
  DrawDateCaption(dev, first.input, style.captionY - kTwoWheelLayout.firstCaptionRise, "Natal: ");
  DrawDateCaption(dev, second.input, style.captionY);
  DrawVariantCaption(dev, second);
}

}  // namespace chartdraw
