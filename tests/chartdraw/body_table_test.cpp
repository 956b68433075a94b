// The lines of the body table beside the wheels.
#include "chartdraw/body_table.h"

#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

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
using astrotest::TextAlone;
using chartdraw_test::BodyFound;
using chartdraw_test::kLightRow;
using chartdraw_test::TestChart;

// The table row of body 3 (Mercury, retrograde, house 12) at y = 60.
TEST(DrawBodyRow, WritesMotionAndHouseInTheirColumns) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(640, 480);
  astrocore::ChartRecord chart = TestChart();
  // Draws row 3 in light green. Rows are 20 pixels apart, so body 3 sits at y 60 (body 9 at 180,
  // body 11 at 220), with its symbol found at x 10.
  DrawBodyRow(dev, chart, 10, 3, 3, wingraph::kLightGreen);
  EXPECT_EQ(BodyFound(dev, {10, 60}, 3, wingraph::kLightGreen).missing, 0);
  // The house column starts at x 160, its number right-aligned in two places after Casa, so house
  // 12 has two spaces and house 1 has three.
  const Coverage house =
      Covers(dev, TextAlone(640, 480, 160, 60, "Casa  12", 2), wingraph::kLightGreen);
  ASSERT_GT(house.referencePixels, 0);
  EXPECT_EQ(house.missing, 0);
  // The house column is written last and its first letter touches the motion column.
  const wingraph::Device houseText = TextAlone(640, 480, 160, 60, "Casa  12", 2);
  // The motion letter is checked in light red at x 130, leaving out the pixels the house text
  // covers, since the house is drawn over them.
  EXPECT_EQ(
      Covers(dev, TextAlone(640, 480, 130, 60, "R", 2), wingraph::kLightRed, &houseText).missing,
      0);
  // A D in the same spot would miss pixels, so the letter written for this retrograde body is R.
  EXPECT_GT(
      Covers(dev, TextAlone(640, 480, 130, 60, "D", 2), wingraph::kLightRed, &houseText).missing,
      0);
  // The row leaves horizontal justification 1 and text size 2 set on the device.
  EXPECT_EQ(dev.state.justifyH, 1);
  EXPECT_EQ(dev.state.textSize, 2);

  wingraph::Device direct = wingraph::MakeMemoryDevice(640, 480);
  // Made direct and moved to house 1, the same row writes D and Casa with three spaces before the
  // 1.
  chart.bodyMotion[3] = astrocore::BodyMotion::kDirect;
  chart.bodyHouse[3] = 1;
  DrawBodyRow(direct, chart, 10, 3, 3, wingraph::kLightGreen);
  EXPECT_EQ(
      Covers(direct, TextAlone(640, 480, 130, 60, "D", 2), wingraph::kLightRed, &houseText).missing,
      0);
  EXPECT_EQ(
      Covers(direct, TextAlone(640, 480, 160, 60, "Casa   1", 2), wingraph::kLightGreen).missing,
      0);
}

TEST(DrawBodyRow, WritesDegreesMinutesAndTheSignSymbol) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(640, 480);
  astrocore::ChartRecord chart = TestChart();
  // 45.5125 degrees is 30 + 15.5125: 15 degrees into the second sign. The 0.5125 degrees are 30.75
  // minutes, that is, 30 minutes 45 seconds.
  chart.bodyLongitude[9] = 45.5125;  // 15 degrees of Taur, 30 minutes 45 seconds
  DrawBodyRow(dev, chart, 10, 9, 9, wingraph::kLightGreen);
  wingraph::Device sign = wingraph::MakeMemoryDevice(640, 480);
  // Sign 2's symbol, in white, at x 60 on the row line.
  DrawSignGlyph(sign, 60, 180, 2, wingraph::kWhite);
  EXPECT_EQ(Covers(dev, sign, wingraph::kWhite).missing, 0);
  // Degrees start at x 35 in light red, padded to three characters.
  const Coverage degrees =
      Covers(dev, TextAlone(640, 480, 35, 180, " 15\xf8", 2), wingraph::kLightRed);
  ASSERT_GT(degrees.referencePixels, 0);
  EXPECT_EQ(degrees.missing, 0);
  // The motion and house columns are written later and touch the end of the minutes.
  wingraph::Device later = TextAlone(640, 480, 130, 180, "D", 2);
  wingraph::OutTextXY(later, 160, 180, "Casa  10");
  EXPECT_EQ(Covers(dev, TextAlone(640, 480, 100, 180, " 30` 45\"", 2), wingraph::kLightRed, &later)
                .missing,
            0);
}

TEST(DrawBodyRow, StyleMovesColumnsMarksAndRaisesSymbols) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(800, 600);
  astrocore::ChartRecord chart = TestChart();
  chart.bodyLongitude[11] = 45.5125;
  chart.bodyHouse[11] = 5;
  chart.bodyMotion[11] = astrocore::BodyMotion::kDirect;
  // Row 11 in the kLightRow style, as a direct body in house 5.
  DrawBodyRow(dev, chart, 10, 11, 11, wingraph::kLightGreen, kLightRow);
  // The point's two letters stand on the row line although the symbol is raised 8 pixels.
  const Coverage as = Covers(dev, TextAlone(800, 600, 10, 220, "AS", 2), wingraph::kLightGreen);
  ASSERT_GT(as.referencePixels, 0);
  EXPECT_EQ(as.missing, 0);
  wingraph::Device sign = wingraph::MakeMemoryDevice(800, 600);
  // The sign symbol sits at y 212, 8 pixels above the row line.
  DrawSignGlyph(sign, 60, 212, 2, wingraph::kWhite);
  EXPECT_EQ(Covers(dev, sign, wingraph::kWhite).missing, 0);
  // The kLightRow columns: degrees at 33 with a colon mark, minutes at 97, motion at 127 with a
  // leading space, and house at 165 with one space before the single digit.
  for (const auto& [x, text, colour] :
       {std::tuple{33, std::string_view(" 15:"), wingraph::kLightRed},
        std::tuple{97, std::string_view(" 30` 45\""), wingraph::kLightRed},
        std::tuple{127, std::string_view(" D"), wingraph::kLightRed},
        std::tuple{165, std::string_view("Casa  5"), wingraph::kLightGreen}}) {
    SCOPED_TRACE(text);
    const Coverage c = Covers(dev, TextAlone(800, 600, x, 220, text, 2), colour);
    ASSERT_GT(c.referencePixels, 0);
    EXPECT_EQ(c.missing, 0);
  }
}

}  // namespace
}  // namespace chartdraw
