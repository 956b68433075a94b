// The table of bodies beside the wheels: one line per body with its symbol, place in the
// sign, motion and house.
#pragma once

#include <string_view>

#include "astrocore/chart.h"
#include "textcore/cp437_literal.h"
#include "wingraph/wingraph.h"

namespace chartdraw {

// Where the body table stands beside the wheel.
struct BodyTableLayout {
  int x = 10;         // the symbol column, left of the wheel
  int rowPitch = 20;  // the text line of row n lies rowPitch * n pixels down
};

inline constexpr BodyTableLayout kBodyTableLayout{};

// How one line of the body table is laid out.
struct BodyRowStyle {
  int glyphRise = 0;       // the body and sign symbols stand this many pixels above the text line
  int pointTextDrop = 0;   // handed to DrawBodyGlyph for the two-letter texts of chart points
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

// One line of the body table at y = rowPitch * row: symbol, degrees, sign symbol, minutes and
// seconds, motion, house. Leaves the font, size and centre/bottom justification as
// DrawBodyGlyph set them.
void DrawBodyRow(wingraph::Device& dev, const astrocore::ChartRecord& chart, int x, int row,
                 int body, int colour, const BodyRowStyle& style = kGlyphBodyRowStyle);
// Rows 1..15 (a row per body) at the table's x in light green.
void DrawBodyTable(wingraph::Device& dev, const astrocore::ChartRecord& chart,
                   const BodyRowStyle& style);

}  // namespace chartdraw
