// The name wheel screen.
#include "natalchart/wheels.h"

#include <gtest/gtest.h>

#include "astrocore/chart.h"
#include "chartdraw/wheel_geometry.h"
#include "chartdraw/wheel_test_chart.h"
#include "support/chart_screen_probe.h"
#include "support/pixel_box.h"
#include "wingraph/palette.h"
#include "wingraph/wingraph.h"

namespace natalchart {
namespace {

using astrotest::ColourNear;
using astrotest::Coverage;
using astrotest::Covers;
using astrotest::RayPixels;
using astrotest::TextAlone;
using chartdraw::PixelPoint;
using chartdraw::PolarPoint;
using chartdraw_test::kDeg;
using chartdraw_test::kNatal;
using chartdraw_test::TestChart;

TEST(DrawNameWheel, DrawsCircleSpokesNamesMarkersAndCusps) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(640, 480);
  const astrocore::ChartRecord chart = TestChart();
  DrawNameWheel(dev, chart);
  EXPECT_EQ(RayPixels(dev, kNatal, 5, 214, 224, wingraph::kWhite), 1);
  // Sign spokes from the centre, green cusps.
  EXPECT_GE(RayPixels(dev, kNatal, 120, 70, 200, wingraph::kWhite), 100);
  EXPECT_GE(RayPixels(dev, kNatal, 50, 70, 200, wingraph::kGreen), 100);
  // Body markers: rings of radius 1 on radii R - 7i; the Sun at 0, the Moon at 90 degrees.
  EXPECT_EQ(wingraph::GetPixel(dev, 631, 240), wingraph::kYellow);
  EXPECT_TRUE(ColourNear(dev, 419, 34, wingraph::kYellow, 1));
  // Only bodies 1..12 are on the wheel: the Vertex at 160 degrees is not.
  const PixelPoint vertex = PolarPoint(kNatal, 160 * kDeg, 219 - 7 * 13);
  EXPECT_FALSE(ColourNear(dev, vertex.x, vertex.y, wingraph::kYellow, 1));
  // Sign names mid-sector at R / 2 = 109.5; bodies named beside their markers.
  const PixelPoint libra = PolarPoint(kNatal, 195 * kDeg, 109.5);
  const Coverage name = Covers(
      dev, TextAlone(640, 480, libra.x, libra.y, "Balant\x85", wingraph::kWhite), wingraph::kWhite);
  ASSERT_GT(name.referencePixels, 0);
  EXPECT_EQ(name.missing, 0);
  // The Midheaven is the last body drawn, so no later spoke or cusp crosses its name.
  const PixelPoint mc = PolarPoint(kNatal, 170 * kDeg, 219 - 84);
  const Coverage body =
      Covers(dev, TextAlone(640, 480, mc.x, mc.y, "Mijlocul cerului", wingraph::kLightRed),
             wingraph::kLightRed);
  ASSERT_GT(body.referencePixels, 0);
  EXPECT_EQ(body.missing, 0);
  const Coverage twelve = Covers(dev, TextAlone(640, 480, 473, 234, "12", 2), wingraph::kGreen);
  ASSERT_GT(twelve.referencePixels, 0);
  EXPECT_EQ(twelve.missing, 0);
}

TEST(DrawNameWheel, NamesItsHouseSystemAndZodiacClearOfTheWheel) {
  wingraph::Device plain = wingraph::MakeMemoryDevice(640, 480);
  wingraph::Device variant = wingraph::MakeMemoryDevice(640, 480);
  DrawNameWheel(plain, TestChart());
  DrawNameWheel(variant, chartdraw_test::VariantTestChart());
  chartdraw_test::ExpectVariantLinesClearOfTheWheel(plain, variant);
}

}  // namespace
}  // namespace natalchart
