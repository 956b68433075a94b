// A chart and helpers shared by the tests of the wheels, their body table and the natal
// wheel screens.
#pragma once

#include <numbers>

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

}  // namespace chartdraw_test
