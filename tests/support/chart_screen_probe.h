// Helpers for the chart screen tests: rays of the wheel, texts drawn alone for comparison,
// and the drawing state the symbol routines must leave as they found it.
#pragma once

#include <gtest/gtest.h>

#include <numbers>
#include <string_view>

#include "chartdraw/wheel_geometry.h"
#include "support/pixel_box.h"
#include "wingraph/wingraph.h"

namespace astrotest {

// The number of pixels of a colour on the ray at `degrees` between radii r1 and r2.
inline int RayPixels(const wingraph::Device& dev, const chartdraw::WheelGeometry& g, double degrees,
                     int r1, int r2, int colour) {
  int n = 0;
  for (int r = r1; r <= r2; ++r) {
    const chartdraw::PixelPoint p = chartdraw::PolarPoint(g, degrees * std::numbers::pi / 180, r);
    if (wingraph::GetPixel(dev, p.x, p.y) == colour) ++n;
  }
  return n;
}

inline void ExpectSameState(const wingraph::DrawState& a, const wingraph::DrawState& b) {
  EXPECT_EQ(a.color, b.color);
  EXPECT_EQ(a.lineStyle, b.lineStyle);
  EXPECT_EQ(a.linePattern, b.linePattern);
  EXPECT_EQ(a.lineThickness, b.lineThickness);
  EXPECT_EQ(a.fillPattern, b.fillPattern);
  EXPECT_EQ(a.fillColor, b.fillColor);
  EXPECT_EQ(a.textFont, b.textFont);
  EXPECT_EQ(a.textDirection, b.textDirection);
  EXPECT_EQ(a.textSize, b.textSize);
  EXPECT_EQ(a.justifyH, b.justifyH);
  EXPECT_EQ(a.justifyV, b.justifyV);
  EXPECT_EQ(a.activePage, b.activePage);
  EXPECT_EQ(a.visualPage, b.visualPage);
}

// A drawing state that differs from everything the symbol routines set.
inline void SetUnusualState(wingraph::Device& dev) {
  wingraph::SetColor(dev, wingraph::kCyan);
  wingraph::SetLineStyle(dev, wingraph::kLineSolid, wingraph::kLineNoPattern, wingraph::kLineThick);
  wingraph::SetTextStyle(dev, wingraph::kFontTimesNewRoman, wingraph::kTextHorizontal,
                         wingraph::kTextSizeNormal);
  wingraph::SetTextJustify(dev, wingraph::kJustifyRight, wingraph::kJustifyTop);
}

// A page with only the given text on it, drawn as the screens draw their texts.
inline wingraph::Device TextAlone(int width, int height, int x, int y, std::string_view text,
                                  int colour, int justifyH = wingraph::kJustifyCentre,
                                  int justifyV = wingraph::kJustifyBottom) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(width, height);
  wingraph::SetTextStyle(dev, wingraph::kFontCourierNew, wingraph::kTextHorizontal,
                         wingraph::kTextSizeDouble);
  wingraph::SetTextJustify(dev, justifyH, justifyV);
  wingraph::SetColor(dev, colour);
  wingraph::OutTextXY(dev, x, y, text);
  return dev;
}

}  // namespace astrotest
