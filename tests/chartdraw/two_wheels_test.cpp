// The screen of two charts: the first chart's wheel inside, as the glyph wheel drawn alone at
// the inner radius whatever the second chart, and the second chart's bodies on the ring
// between it and the outer circle.
#include "chartdraw/two_wheels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astrocore/chart.h"
#include "chartdraw/wheel_test_chart.h"
#include "support/pixel_box.h"
#include "wingraph/palette.h"
#include "wingraph/wingraph.h"

namespace chartdraw {
namespace {

using chartdraw_test::kDeg;
using chartdraw_test::kNatal;
using chartdraw_test::TestChart;

// Bodies 24 degrees apart, so that no symbol on the ring covers another's marker.
astrocore::ChartRecord SpreadChart(double start) {
  astrocore::ChartRecord chart = TestChart();
  for (int body = 1; body <= astrocore::kBodyCount; ++body) {
    chart.bodyLongitude[body] = std::fmod(start + 24.0 * body, 360.0);
  }
  return chart;
}

double Distance(int x, int y, const WheelGeometry& g) {
  return std::hypot(x - g.cx, y - g.cy);
}

TEST(DrawTwoWheels, TheInnerWheelIsTheGlyphWheelDrawnSmallerWhateverTheSecondChart) {
  const WheelGeometry inner = InnerWheelGeometry(kNatal);
  ASSERT_EQ(inner.radius, kNatal.radius - kTwoWheelLayout.ringWidth);
  wingraph::Device alone = wingraph::MakeMemoryDevice(640, 480);
  DrawGlyphWheelAt(alone, TestChart(), kGlyphWheelStyle, inner, kTwoWheelLayout.innerWheel);
  for (const double start : {0.0, 7.0, 181.5}) {
    SCOPED_TRACE(start);
    wingraph::Device both = wingraph::MakeMemoryDevice(640, 480);
    DrawTwoWheels(both, TestChart(), SpreadChart(start), kGlyphWheelStyle);
    int inside = 0;
    int differ = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        // Within the inner wheel's thick outer circle.
        if (Distance(x, y, inner) >= inner.radius - 2) continue;
        ++inside;
        if (wingraph::GetPixel(both, x, y) != wingraph::GetPixel(alone, x, y)) ++differ;
      }
    }
    EXPECT_GT(inside, 100000);
    EXPECT_EQ(differ, 0);
  }
}

TEST(DrawTwoWheels, TheSecondChartsBodiesStandOnTheRingOutsideTheSigns) {
  const WheelGeometry inner = InnerWheelGeometry(kNatal);
  const TwoWheelLayout& L = kTwoWheelLayout;
  const astrocore::ChartRecord second = SpreadChart(5);
  wingraph::Device dev = wingraph::MakeMemoryDevice(640, 480);
  DrawTwoWheels(dev, TestChart(), second, kGlyphWheelStyle);
  for (int body = 1; body <= astrocore::kBodyCount; ++body) {
    SCOPED_TRACE(body);
    const double a = second.bodyLongitude[body] * kDeg;
    const int lane = body % 2 == 1 ? L.outerLane : L.innerLane;
    const PixelPoint marker = PolarPoint(kNatal, a, kNatal.radius - lane);
    EXPECT_EQ(wingraph::GetPixel(dev, marker.x, marker.y), wingraph::kYellow);
    EXPECT_TRUE(astrotest::ColourNear(dev, marker.x, marker.y, L.ringColour, 9));
    // The tick just outside the inner wheel marks the longitude itself.
    const PixelPoint tick = PolarPoint(kNatal, a, inner.radius + L.tickLength - 1);
    EXPECT_TRUE(astrotest::ColourNear(dev, tick.x, tick.y, L.ringColour, 1));
  }
  // The outer circle, and nothing of the ring beyond it on the side away from the table.
  EXPECT_EQ(wingraph::GetPixel(dev, kNatal.cx, kNatal.cy + kNatal.radius), wingraph::kWhite);
  for (int y = 0; y < 480; ++y) {
    for (int x = kNatal.cx; x < 640; ++x) {
      if (Distance(x, y, kNatal) > kNatal.radius + 1) {
        EXPECT_EQ(wingraph::GetPixel(dev, x, y), 0) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace chartdraw
