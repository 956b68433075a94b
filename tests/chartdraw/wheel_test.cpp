// The glyph wheel in its natal style and in the animated chart's variant.
#include "chartdraw/wheel.h"

#include <gtest/gtest.h>

#include <numbers>

#include "astrocore/chart.h"
#include "chartdraw/glyphs.h"
#include "chartdraw/wheel_test_chart.h"
#include "support/chart_screen_probe.h"
#include "support/pixel_box.h"
#include "wingraph/palette.h"
#include "wingraph/wingraph.h"

namespace chartdraw {
namespace {

using astrotest::Coverage;
using astrotest::Covers;
using astrotest::LitPixels;
using astrotest::RayPixels;
using astrotest::TextAlone;
using chartdraw_test::BodyFound;
using chartdraw_test::kDeg;
using chartdraw_test::kLightRow;
using chartdraw_test::kNatal;
using chartdraw_test::TestChart;

TEST(DrawGlyphWheel, PlacesBodiesOnTheirRingsWithAYellowMarker) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(640, 480);
  DrawGlyphWheel(dev, TestChart(), kGlyphWheelStyle);
  // Sun at 0 degrees straight right of the centre, the Moon at 90 straight above it.
  EXPECT_EQ(wingraph::GetPixel(dev, 588, 239), wingraph::kYellow);
  EXPECT_EQ(wingraph::GetPixel(dev, 419, 80), wingraph::kYellow);
  EXPECT_EQ(BodyFound(dev, {588, 239}, 1, wingraph::kLightRed).missing, 0);
  EXPECT_EQ(BodyFound(dev, {419, 80}, 2, wingraph::kLightRed).missing, 0);
  // Pluto on the innermost planet ring, R - 140.
  const PixelPoint pluto = PolarPoint(kNatal, 200 * kDeg, 79);
  EXPECT_EQ(wingraph::GetPixel(dev, pluto.x, pluto.y), wingraph::kYellow);
  EXPECT_EQ(BodyFound(dev, pluto, 10, wingraph::kLightRed).missing, 0);
}

TEST(DrawGlyphWheel, DrawsThickRingsThinTicksAndHighlightedAngularCusps) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(640, 480);
  DrawGlyphWheel(dev, TestChart(), kGlyphWheelStyle);
  // 3-pixel rings at R and R - 40, green inner ring at R div 4 + 10.
  EXPECT_EQ(RayPixels(dev, kNatal, 27, 214, 224, wingraph::kWhite), 3);
  EXPECT_EQ(RayPixels(dev, kNatal, 27, 174, 184, wingraph::kWhite), 3);
  EXPECT_EQ(RayPixels(dev, kNatal, 27, 59, 69, wingraph::kGreen), 3);
  // Cyan ticks every 10 degrees inside each sign, on the ring band only.
  EXPECT_GE(RayPixels(dev, kNatal, 40, 182, 216, wingraph::kCyan), 25);
  EXPECT_EQ(RayPixels(dev, kNatal, 40, 100, 170, wingraph::kCyan), 0);
  // Thick sign boundary at 30 degrees across the ring band.
  const PixelPoint mid = PolarPoint(kNatal, 30 * kDeg, 199);
  EXPECT_GE(LitPixels(dev, mid.x - 2, mid.y, mid.x + 2, mid.y, wingraph::kWhite).count, 3);
  // House 1 (20 degrees) and 4 (110) light magenta, house 2 (50) green, all thin.
  EXPECT_GE(RayPixels(dev, kNatal, 110, 90, 150, wingraph::kLightMagenta), 45);
  EXPECT_GE(RayPixels(dev, kNatal, 50, 90, 150, wingraph::kGreen), 45);
  const PixelPoint cusp = PolarPoint(kNatal, 110 * kDeg, 120);
  EXPECT_EQ(LitPixels(dev, cusp.x - 3, cusp.y, cusp.x + 3, cusp.y, wingraph::kLightMagenta).count,
            1);
}

TEST(DrawGlyphWheel, SignSymbolsSitMidSectorOnTheRingBand) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(640, 480);
  DrawGlyphWheel(dev, TestChart(), kGlyphWheelStyle);
  for (int sign = 1; sign <= 12; ++sign) {
    SCOPED_TRACE(sign);
    const PixelPoint p =
        PolarPoint(kNatal, (sign - 1) * std::numbers::pi / 6 + std::numbers::pi / 12, 199);
    wingraph::Device alone = wingraph::MakeMemoryDevice(640, 480);
    DrawSignGlyph(alone, p.x, p.y, sign, wingraph::kWhite);
    EXPECT_EQ(Covers(dev, alone, wingraph::kWhite).missing, 0);
  }
}

TEST(DrawGlyphWheel, PointsShareTheInnerRing) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(640, 480);
  const astrocore::ChartRecord chart = TestChart();
  DrawGlyphWheel(dev, chart, kGlyphWheelStyle);
  for (int k = 11; k <= 15; ++k) {
    SCOPED_TRACE(k);
    const PixelPoint p = PolarPoint(kNatal, chart.bodyLongitude[k] * kDeg, 69);
    EXPECT_EQ(wingraph::GetPixel(dev, p.x, p.y), wingraph::kYellow);
    const Coverage text = BodyFound(dev, p, k, wingraph::kLightMagenta);
    EXPECT_GT(text.referencePixels, 0);
    EXPECT_LE(text.missing, 1);
  }
}

TEST(DrawGlyphWheel, TwelfthHouseNumberSitsAcross360Degrees) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(640, 480);
  DrawGlyphWheel(dev, TestChart(), kGlyphWheelStyle);
  // Label angle 365 degrees at radius R div 4 = 54: (473, 234).
  const Coverage label = Covers(dev, TextAlone(640, 480, 473, 234, "12", 2), wingraph::kGreen);
  ASSERT_GT(label.referencePixels, 0);
  EXPECT_EQ(label.missing, 0);
  // House 1 is labelled "1" at 35 degrees.
  const PixelPoint one = PolarPoint(kNatal, 35 * kDeg, 54);
  EXPECT_EQ(Covers(dev, TextAlone(640, 480, one.x, one.y, "1", 2), wingraph::kGreen).missing, 0);
}

TEST(DrawGlyphWheel, EndsWithTheCaptionInYellowLeftJustified) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(640, 480);
  DrawGlyphWheel(dev, TestChart(), kGlyphWheelStyle);
  EXPECT_EQ(dev.state.color, wingraph::kYellow);
  EXPECT_EQ(dev.state.justifyH, 0);
  EXPECT_EQ(dev.state.justifyV, 1);
  EXPECT_EQ(dev.state.lineThickness, 1);
}

// The animated chart's variant of the wheel on its 800 x 600 page.
constexpr WheelStyle kLightWheel{
    false, false,     8,  10, {wingraph::kLightCyan, wingraph::kLightBlue, wingraph::kGrey},
    8,     kLightRow, 390};
constexpr WheelGeometry kAnimated{279, 499, 299};

TEST(DrawGlyphWheel, StyleGivesThinLinesNoTicksAndLowerMarks) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(800, 600);
  const astrocore::ChartRecord chart = TestChart();
  DrawGlyphWheel(dev, chart, kLightWheel);
  EXPECT_EQ(dev.state.lineThickness, 1);
  EXPECT_EQ(RayPixels(dev, kAnimated, 5, 274, 284, wingraph::kWhite), 1);
  EXPECT_EQ(RayPixels(dev, kAnimated, 5, 234, 244, wingraph::kWhite), 1);
  EXPECT_EQ(LitPixels(dev, wingraph::kCyan).count, 0);
  // Sun at R - 50 = 229: symbol on the point, marker 8 pixels below it.
  EXPECT_EQ(wingraph::GetPixel(dev, 728, 307), wingraph::kYellow);
  EXPECT_EQ(wingraph::GetPixel(dev, 728, 299), 0);
  EXPECT_EQ(BodyFound(dev, {728, 299}, 1, wingraph::kLightRed).missing, 0);
  // Points: text centred on the point, marker exactly on it, in the style's colours.
  for (int k = 13; k <= 15; ++k) {
    SCOPED_TRACE(k);
    const PixelPoint p = PolarPoint(kAnimated, chart.bodyLongitude[k] * kDeg, 129);
    EXPECT_EQ(wingraph::GetPixel(dev, p.x, p.y), wingraph::kYellow);
    const int colour = kLightWheel.pointColours[k - 13];
    const Coverage text = BodyFound(dev, p, k, colour, 8);
    EXPECT_GT(text.referencePixels, 0);
    EXPECT_LE(text.missing, 1);
  }
  // House 12 label 10 pixels below its polar point (R div 4 = 69 at 365 degrees).
  const PixelPoint label = PolarPoint(kAnimated, 365 * kDeg, 69);
  const Coverage twelve =
      Covers(dev, TextAlone(800, 600, label.x, label.y + 10, "12", 2), wingraph::kGreen);
  ASSERT_GT(twelve.referencePixels, 0);
  EXPECT_EQ(twelve.missing, 0);
}

}  // namespace
}  // namespace chartdraw
