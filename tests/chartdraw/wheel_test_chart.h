// A chart and helpers shared by the tests of the wheels, their body table and the natal
// wheel screens.
#pragma once

#include <numbers>
#include <string_view>

#include "astrocore/chart.h"
#include "chartdraw/body_table.h"
#include "chartdraw/glyphs.h"
#include "chartdraw/wheel_geometry.h"
#include "support/chart_screen_probe.h"
#include "support/pixel_box.h"
#include "wingraph/palette.h"
#include "wingraph/wingraph.h"

namespace chartdraw_test {

using chartdraw::PixelPoint;
using chartdraw::WheelGeometry;

inline constexpr double kDeg = std::numbers::pi / 180;

// The wheel's place on a 640 x 480 page.
inline constexpr WheelGeometry kNatal{219, 419, 239};

// Bodies spread round the wheel (the Sun at 0, the Moon at 90); the twelfth house runs from
// 350 through 360 to 20. Positions keep the checked marks clear of later drawing.
inline astrocore::ChartRecord TestChart() {
  astrocore::ChartRecord chart;
  chart.input = astrocore::ChartInput{5, 11, 1975, 14.3, -2, -26.06, 44.26};
  chart.bodyLongitude = {0, 0, 90, 180, 270, 65, 135, 225, 315, 15.5, 200, 100, 170, 160, 250, 330};
  chart.houseCusp = {0, 20, 50, 80, 110, 140, 170, 230, 250, 280, 290, 320, 350};
  for (int k = 1; k <= 15; ++k) {
    chart.bodyMotion[k] = astrocore::BodyMotion::kDirect;
    chart.bodyHouse[k] = (k % 12) + 1;
  }
  chart.bodyMotion[3] = astrocore::BodyMotion::kRetrograde;
  chart.bodyHouse[3] = 12;
  return chart;
}

// The body row of the animated chart's variant.
inline constexpr chartdraw::BodyRowStyle kLightRow{8,   8,   23,   50,   87,    117,
                                                   155, ":", " D", " R", "Casa"};

// A symbol drawn alone at a point must be found, pixel for pixel, on the screen.
inline astrotest::Coverage BodyFound(const wingraph::Device& screen, PixelPoint p, int body,
                                     int colour, int textDrop = 0) {
  wingraph::Device alone =
      wingraph::MakeMemoryDevice(wingraph::GetMaxX(screen) + 1, wingraph::GetMaxY(screen) + 1);
  chartdraw::DrawBodyGlyph(alone, p.x, p.y, body, colour, textDrop);
  return astrotest::Covers(screen, alone, colour);
}

// TestChart drawn with another house system (the same longitudes: only the record says so)
// in a sidereal zodiac, both of the longest names, and the lines its wheels name them by.
inline astrocore::ChartRecord VariantTestChart() {
  astrocore::ChartRecord chart = TestChart();
  chart.houses = {.asked = astrocore::HouseSystem::kEqualMidheaven,
                  .used = astrocore::HouseSystem::kEqualMidheaven,
                  .fellBack = false};
  chart.zodiac = {.ayanamsa = astrocore::Ayanamsa::kGalacticCenterCochrane,
                  .ayanamsaDegrees = 23.5};
  return chart;
}
inline constexpr std::string_view kVariantLines[] = {
    "Case: Egale (de la Mijlocul cerului)",
    "Zodiac sideral: Galactic Center at 0 Capricorn (Cochrane)"};

// `variant`, the screen of VariantTestChart, is `plain`, that of TestChart, with the lines
// kVariantLines in yellow at the left edge of the window's last two text lines, each line's
// whole text cell clear of everything on `plain`: nothing of the wheel is covered, touched or
// moved.
inline void ExpectVariantLinesClearOfTheWheel(const wingraph::Device& plain,
                                              const wingraph::Device& variant) {
  const int width = wingraph::GetMaxX(plain) + 1;
  const int height = wingraph::GetMaxY(plain) + 1;
  wingraph::Device lines = wingraph::MakeMemoryDevice(width, height);
  wingraph::SetTextStyle(lines, wingraph::kFontCourierNew, wingraph::kTextHorizontal,
                         wingraph::kTextSizeDouble);
  const int cellHeight = wingraph::TextHeight(lines, "X");
  for (int i = 0; i < 2; ++i) {
    const int bottom = height - 1 - 20 * (1 - i);
    const std::string_view text = kVariantLines[i];
    const wingraph::Device alone = astrotest::TextAlone(width, height, 20, bottom, text,
                                                        wingraph::kYellow, wingraph::kJustifyLeft);
    const astrotest::Coverage found = astrotest::Covers(variant, alone, wingraph::kYellow);
    ASSERT_GT(found.referencePixels, 0) << text;
    EXPECT_EQ(found.missing, 0) << text;
    const int right = 20 + wingraph::TextWidth(lines, text) - 1;
    EXPECT_EQ(astrotest::LitPixels(plain, 20, bottom - cellHeight, right, bottom - 1).count, 0)
        << "the cell of '" << text << "' is free on the plain screen";
    wingraph::SetTextJustify(lines, wingraph::kJustifyLeft, wingraph::kJustifyBottom);
    wingraph::SetColor(lines, wingraph::kYellow);
    wingraph::OutTextXY(lines, 20, bottom, text);
  }
  int otherwise = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int expected = wingraph::GetPixel(lines, x, y) != 0 ? wingraph::GetPixel(lines, x, y)
                                                                : wingraph::GetPixel(plain, x, y);
      otherwise += wingraph::GetPixel(variant, x, y) != expected;
    }
  }
  EXPECT_EQ(otherwise, 0) << "pixels that differ from the plain screen and the two lines";
}

}  // namespace chartdraw_test
