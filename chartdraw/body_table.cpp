// The body table beside the wheels.
#include "chartdraw/body_table.h"

#include <string>

#include "chartdraw/glyphs.h"
#include "chartdraw/split_longitude.h"
#include "textcore/number_format.h"
#include "wingraph/palette.h"

namespace chartdraw {

// Body numbers outside 1..kBodyCount draw nothing. The text line lies at rowPitch * row, so row 3
// falls at y = 60 with the default pitch of 20, and both symbols stand glyphRise pixels above it.
// Degrees, minutes and seconds each go through FormatInt with 3 as its width argument.
void DrawBodyRow(wingraph::Device& dev, const astrocore::ChartRecord& chart, int x, int row,
                 int body, int colour, const BodyRowStyle& style) {
  if (body < 1 || body > astrocore::kBodyCount) return;
  const int y = kBodyTableLayout.rowPitch * row;
  const LongitudeParts parts = SplitLongitude(chart.bodyLongitude[body]);
  const std::string degrees =
      textcore::FormatInt(parts.degrees, 3) + std::string(style.degreesMark);
  const std::string minutes =
      textcore::FormatInt(parts.minutes, 3) + "`" + textcore::FormatInt(parts.seconds, 3) + "\"";
  const std::string_view motion = chart.bodyMotion[body] == astrocore::BodyMotion::kRetrograde
                                      ? style.retrogradeText
                                      : style.directText;
  const std::string house =
      std::string(style.houseText) + textcore::FormatInt(chart.bodyHouse[body], 3);

  // DrawBodyGlyph leaves the colour it was given and sets the double-size font and centre/bottom
  // justification. The texts after it use that font and justification, and the colour is set again
  // before them.
  const int glyphY = y - style.glyphRise;
  DrawBodyGlyph(dev, x, glyphY, body, colour, style.pointTextDrop);
  wingraph::SetColor(dev, wingraph::kLightRed);
  wingraph::OutTextXY(dev, x + style.degreesColumn, y, degrees);
  DrawSignGlyph(dev, x + style.signColumn, glyphY, parts.sign, wingraph::kWhite);
  wingraph::SetColor(dev, wingraph::kLightRed);
  wingraph::OutTextXY(dev, x + style.minutesColumn, y, minutes);
  wingraph::SetColor(dev, wingraph::kLightRed);
  wingraph::OutTextXY(dev, x + style.motionColumn, y, motion);
  wingraph::SetColor(dev, wingraph::kLightGreen);
  wingraph::OutTextXY(dev, x + style.houseColumn, y, house);
}

// Row k shows body k, so the first body's line lies one pitch down, at y = 20, and the last at 20
// * kBodyCount.
void DrawBodyTable(wingraph::Device& dev, const astrocore::ChartRecord& chart,
                   const BodyRowStyle& style) {
  for (int k = 1; k <= astrocore::kBodyCount; ++k) {
    DrawBodyRow(dev, chart, kBodyTableLayout.x, k, k, wingraph::kLightGreen, style);
  }
}

}  // namespace chartdraw
