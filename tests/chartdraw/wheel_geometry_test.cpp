// The wheel's centre and radius, polar placement and the places of the house numbers.
#include "chartdraw/wheel_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "astrocore/chart.h"
#include "chartdraw/wheel_test_chart.h"
#include "wingraph/wingraph.h"

namespace chartdraw {
namespace {

using chartdraw_test::kDeg;
using chartdraw_test::kNatal;
using chartdraw_test::TestChart;

// The braces of `expected` give the radius, cx and cy in that order.
struct GeometryCase {
  int width;
  int height;
  WheelGeometry expected;
};

// In both sizes the centre row is height / 2 - 1, and the radius is 20 less than that. The right
// edge, cx + radius, falls one column short of the last column: 419 + 219 = 638 on a 640-wide
// page.
TEST(WheelGeometryOf, FollowsTheWindowSize) {
  for (const GeometryCase& c :
       {GeometryCase{640, 480, {219, 419, 239}}, GeometryCase{800, 600, {279, 499, 299}}}) {
    const WheelGeometry g = WheelGeometryOf(wingraph::MakeMemoryDevice(c.width, c.height));
    EXPECT_EQ(g.radius, c.expected.radius);
    EXPECT_EQ(g.cx, c.expected.cx);
    EXPECT_EQ(g.cy, c.expected.cy);
  }
}

struct PolarCase {
  double radians;
  double r;
  int x;
  int y;
};

// The products are rounded half to even: 2.5 -> 2, 3.5 -> 4, -0.5 -> 0, 109.5 -> 110.
constexpr std::array<PolarCase, 9> kPolarCases = {{
    {0, 169, 588, 239},
    {90 * kDeg, 159, 419, 80},
    {180 * kDeg, 2.5, 417, 239},
    {0, 3.5, 423, 239},
    {90 * kDeg, 109.5, 419, 129},
    {270 * kDeg, 0.5, 419, 239},
    {365 * kDeg, 54, 473, 234},
    {5 * kDeg, 54, 473, 234},
    {std::numbers::pi / 4, 100, 490, 168},
}};

// Each product of r with the angle's cosine or sine is rounded on its own and then added to the
// centre, with y going up the screen. For 180 degrees and r = 2.5, the rounded product is 2, so x
// = 419 - 2 = 417. For 90 degrees and r = 109.5, it is 110, so y = 239 - 110 = 129. For pi/4 and r
// = 100, 70.71 rounds to 71, giving (490, 168).
TEST(PolarPoint, RoundsEachProductHalfToEven) {
  for (const PolarCase& c : kPolarCases) {
    SCOPED_TRACE(c.radians);
    const PixelPoint p = PolarPoint(kNatal, c.radians, c.r);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
  }
}

// A NaN angle lands on the centre, as if both products were 0. A huge radius still gives a
// far-right x, and y stays on the centre row.
TEST(PolarPoint, NonFiniteAngleOrRadiusStaysDefined) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const PixelPoint p = PolarPoint(kNatal, nan, 100);
  EXPECT_EQ(p.x, 419);
  EXPECT_EQ(p.y, 239);
  const PixelPoint far = PolarPoint(kNatal, 0, 1e300);
  EXPECT_GT(far.x, 10000);
  EXPECT_EQ(far.y, 239);
}

struct LabelCase {
  double from;
  double to;
  double angle;
};

// The label angle is the cusp plus half the forward distance to the next cusp, carried through 360
// and not wrapped back. From 350 to 20 that is 350 + 30 / 2 = 365. From 0 to 359 it is 179.5.
// Equal cusps give the cusp itself.
TEST(HouseLabelAngle, LiesHalfwayToTheNextCuspThrough360) {
  for (const LabelCase& c :
       {LabelCase{20, 50, 35}, LabelCase{350, 20, 365}, LabelCase{100, 100, 100},
        LabelCase{359, 0, 359.5}, LabelCase{0, 359, 179.5}}) {
    SCOPED_TRACE(c.from);
    astrocore::ChartRecord chart;
    // House 12's next cusp is cusp 1. House 5, set with the same values, shows that the same rule
    // holds away from the wrap.
    chart.houseCusp[12] = c.from;
    chart.houseCusp[1] = c.to;
    chart.houseCusp[5] = c.from;
    chart.houseCusp[6] = c.to;
    EXPECT_DOUBLE_EQ(HouseLabelAngle(chart, 12), c.angle);
    EXPECT_DOUBLE_EQ(HouseLabelAngle(chart, 5), c.angle);
  }
  // Houses outside 1..12 give 0.
  EXPECT_EQ(HouseLabelAngle(TestChart(), 0), 0);
  EXPECT_EQ(HouseLabelAngle(TestChart(), 13), 0);
}

}  // namespace
}  // namespace chartdraw
