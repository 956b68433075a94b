// The two aspect grids: distances and orbs, then aspect angles, each with its frame of body
// symbols and the date caption.
#include "natalchart/grid_screens.h"

#include <cmath>
#include <string>
#include <string_view>

#include "astrocore/aspects.h"
#include "chartdraw/date_caption.h"
#include "chartdraw/glyphs.h"
#include "natalchart/wheels.h"
#include "textcore/cp437_literal.h"
#include "textcore/number_format.h"
#include "wingraph/palette.h"

namespace natalchart {
namespace {

// Where the grids stand: column n and row n belong to body n, the body symbols stand in
// row 0 and column 0, and red rules part the cells.
struct GridLayout {
  int columnWidth = 40;      // column n begins columnWidth * n pixels from the left
  int rowHeight = 20;        // row n begins rowHeight * n pixels from the top
  int cellCentreX = 10;      // texts and symbols centred this far right of their column's start
  int cellCentreY = 10;      // and with their bottom edge this far below their row's start
  int columnRuleX = 30;      // the rule right of column n, this far right of its start
  int rowRuleY = 20;         // the rule below row n, this far below its start
  int top = 10;              // where the column rules begin
  int bottom = 320;          // where the column rules and the diagonal end
  int left = 10;             // where the row rules begin
  int right = 630;           // where the row rules and the diagonal end
  int titleX = 20;           // the left edge of the titles under the grid
  int orbTitleY = 400;       // the bottom edge of the orbs' title
  int distanceTitleY = 420;  // the bottom edge of the distances' title
  int captionY = 380;        // the bottom edge of the date caption
};

constexpr GridLayout kGrid{};

// Texts are centred on the column with their bottom edge on the row's centre line.
void DrawCell(wingraph::Device& dev, int column, int row, std::string_view text) {
  wingraph::OutTextXY(dev, kGrid.columnWidth * column + kGrid.cellCentreX,
                      kGrid.rowHeight * row + kGrid.cellCentreY, text);
}

bool IsAspect(int t) {
  return t >= 1 && t <= astrocore::kAspectCount;
}

void DrawGridFrame(wingraph::Device& dev, int headerColour, bool diagonal) {
  const GridLayout& L = kGrid;
  wingraph::SetColor(dev, wingraph::kRed);
  wingraph::Line(dev, L.columnRuleX, L.top, L.columnRuleX, L.bottom);
  wingraph::Line(dev, L.left, L.rowRuleY, L.right, L.rowRuleY);
  if (diagonal) wingraph::Line(dev, L.columnRuleX, L.rowRuleY, L.right, L.bottom);
  for (int body = 1; body <= astrocore::kBodyCount; ++body) {
    const int x = L.columnWidth * body;
    const int y = L.rowHeight * body;
    chartdraw::DrawBodyGlyph(dev, x + L.cellCentreX, L.cellCentreY, body, headerColour);
    wingraph::SetColor(dev, wingraph::kRed);
    wingraph::Line(dev, x + L.columnRuleX, L.top, x + L.columnRuleX, L.bottom);
    chartdraw::DrawBodyGlyph(dev, L.cellCentreX, y + L.cellCentreY, body, wingraph::kWhite);
    wingraph::SetColor(dev, wingraph::kRed);
    wingraph::Line(dev, L.left, y + L.rowRuleY, L.right, y + L.rowRuleY);
  }
}

}  // namespace

void DrawDistanceGrid(wingraph::Device& dev, const astrocore::ChartRecord& chart) {
  const auto& l = chart.bodyLongitude;
  DrawGridFrame(dev, wingraph::kWhite, false);

  wingraph::SetTextJustify(dev, wingraph::kJustifyCentre, wingraph::kJustifyBottom);
  wingraph::SetColor(dev, wingraph::kWhite);
  for (int a = 1; a <= astrocore::kBodyCount; ++a) {
    for (int b = a + 1; b <= astrocore::kBodyCount; ++b) {
      double d = std::abs(l[a] - l[b]);
      if (d > 180) d = std::abs(360 - d);
      DrawCell(dev, a, b, textcore::FormatReal(d, 3, 2) + textcore::kDegreeSign);
    }
  }

  // The orb is the lower-numbered body's, whose orbs found the aspect.
  wingraph::SetColor(dev, wingraph::kYellow);
  for (int a = 1; a <= astrocore::kBodyCount; ++a) {
    for (int b = a + 1; b <= astrocore::kBodyCount; ++b) {
      const int t = chart.aspectGrid[a][b];
      if (!IsAspect(t)) continue;
      DrawCell(dev, b, a,
               textcore::FormatReal(astrocore::AspectOrb[a][t], 2, 2) + textcore::kDegreeSign);
    }
  }

  // Each title in the colour of the values it describes.
  wingraph::SetTextJustify(dev, wingraph::kJustifyLeft, wingraph::kJustifyBottom);
  wingraph::OutTextXY(dev, kGrid.titleX, kGrid.orbTitleY,
                      "TOLERANTE STANDARD PLANETE (PENTRU ASPECTELE IN CAUZA)");
  wingraph::SetColor(dev, wingraph::kWhite);
  wingraph::OutTextXY(dev, kGrid.titleX, kGrid.distanceTitleY, "DIFERENTE UNGHIULARE PLANETE");
  chartdraw::DrawDateCaption(dev, chart.input, kGrid.captionY);
}

void DrawAspectAngleGrid(wingraph::Device& dev, const astrocore::ChartRecord& chart) {
  DrawGridFrame(dev, wingraph::kYellow, true);
  wingraph::SetTextJustify(dev, wingraph::kJustifyCentre, wingraph::kJustifyBottom);
  wingraph::SetColor(dev, wingraph::kWhite);
  for (int a = 1; a <= astrocore::kBodyCount; ++a) {
    for (int b = 1; b <= astrocore::kBodyCount; ++b) {
      const int t = chart.aspectGrid[a][b];
      if (!IsAspect(t)) continue;
      DrawCell(dev, a, b,
               textcore::FormatInt(astrocore::AspectAngle[t], 3) + textcore::kDegreeSign);
    }
  }
  chartdraw::DrawDateCaption(dev, chart.input, kGrid.captionY);
}

}  // namespace natalchart
