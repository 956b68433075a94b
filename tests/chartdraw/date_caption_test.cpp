// The date line under the wheels and the grids.
#include "chartdraw/date_caption.h"

#include <gtest/gtest.h>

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
using astrotest::TextAlone;
using chartdraw_test::TestChart;

TEST(DrawDateCaption, WritesDayMonthYearAndTimeInFixedColumns) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(640, 480);
  // As every screen has set it before its caption.
  wingraph::SetTextStyle(dev, wingraph::kFontCourierNew, wingraph::kTextHorizontal,
                         wingraph::kTextSizeDouble);
  // The caption uses the text style the device already holds, here double-size Courier New, and
  // starts at x 20 on y 380.
  DrawDateCaption(dev, TestChart().input, 380);
  // Day and month are padded so the year and time keep fixed columns; TestChart's time is written
  // as 14.30.
  const wingraph::Device expected =
      TextAlone(640, 480, 20, 380, "Data:  5-11-1975 ora: 14.30", wingraph::kYellow, 0, 1);
  const Coverage c = Covers(dev, expected, wingraph::kYellow);
  ASSERT_GT(c.referencePixels, 0);
  EXPECT_EQ(c.missing, 0);
  // Every lit pixel belongs to the caption, so nothing else is drawn.
  EXPECT_EQ(LitPixels(dev).count, c.referencePixels);
  // Nothing reaches the screen below the caption's row.
  EXPECT_EQ(LitPixels(dev, 0, 381, 639, 479).count, 0);
}

}  // namespace
}  // namespace chartdraw
