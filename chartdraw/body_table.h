// The table of bodies beside the wheels: one line per body with its symbol, place in the
// sign, motion and house.
#pragma once

#include <string_view>

#include "astrocore/chart.h"
#include "textcore/cp437_literal.h"
#include "wingraph/wingraph.h"

namespace chartdraw {

// How one line of the body table is laid out.
struct BodyRowStyle {
  int glyphRise = 0;       // the body and sign symbols stand this many pixels above the text line
  int pointTextDrop = 0;   // handed to DrawBodyGlyph for the two-letter texts of points 11..15
  int degreesColumn = 25;  // x offsets of the columns from the row's x
  int signColumn = 50;
  int minutesColumn = 90;
  int motionColumn = 120;
  int houseColumn = 150;
  std::string_view degreesMark = textcore::kDegreeSign;  // after the degrees within the sign
  std::string_view directText = "D";
  std::string_view retrogradeText = "R";
  std::string_view houseText = "Casa ";  // followed by the house written in 3 columns
};

inline constexpr BodyRowStyle kGlyphBodyRowStyle{};

// One line of the body table at y = 20 * row: symbol, degrees, sign symbol, minutes and
// seconds, motion, house. Leaves font 0 size 2 and centre/bottom justification as
// DrawBodyGlyph set them.
void DrawBodyRow(wingraph::Device& dev, const astrocore::ChartRecord& chart, int x, int row,
                 int body, int colour, const BodyRowStyle& style = kGlyphBodyRowStyle);
// Rows 1..15 at x = 10 in light green.
void DrawBodyTable(wingraph::Device& dev, const astrocore::ChartRecord& chart,
                   const BodyRowStyle& style);

}  // namespace chartdraw
