// The lines naming a chart's house system and zodiac under its wheel; see variant_caption.h.
#include "chartdraw/variant_caption.h"

#include "chartdraw/house_system_names.h"
#include "wingraph/palette.h"

namespace chartdraw {

namespace {

constexpr int kVariantCaptionX = 20;   // the left edge, as the date caption's
constexpr int kVariantLinePitch = 20;  // one line above the next, as the body table's rows

}  // namespace

std::vector<std::string> VariantCaptionLines(const astrocore::ChartRecord& chart) {
  std::vector<std::string> lines;
  const astrocore::ChartHouses& houses = chart.houses;
  if (houses.asked && houses.used != astrocore::HouseSystem::kPlacidus) {
    lines.push_back("Case: " + std::string(HouseSystemName(houses.used)));
  }
  if (chart.zodiac.ayanamsa) {
    lines.push_back("Zodiac sideral: " +
                    std::string(astrocore::AyanamsaRow(*chart.zodiac.ayanamsa).name));
  }
  return lines;
}

void DrawVariantCaption(wingraph::Device& dev, const astrocore::ChartRecord& chart) {
  const std::vector<std::string> lines = VariantCaptionLines(chart);
  if (lines.empty()) return;
  wingraph::SetColor(dev, wingraph::kYellow);
  wingraph::SetTextJustify(dev, wingraph::kJustifyLeft, wingraph::kJustifyBottom);
  int y = wingraph::GetMaxY(dev) - kVariantLinePitch * static_cast<int>(lines.size() - 1);
  for (const std::string& line : lines) {
    wingraph::OutTextXY(dev, kVariantCaptionX, y, line);
    y += kVariantLinePitch;
  }
}

}  // namespace chartdraw
