// The lines naming a house system other than Placidus and a sidereal zodiac under the wheels:
// none for a default chart, and at the foot of the window clear of everything on the wheel.
#include "chartdraw/variant_caption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chartdraw/wheel.h"
#include "chartdraw/wheel_test_chart.h"
#include "wingraph/wingraph.h"

namespace chartdraw {
namespace {

using astrocore::Ayanamsa;
using astrocore::HouseSystem;

TEST(VariantCaptionLines, OnlyAChartOfAnotherSystemOrZodiacHasThem) {
  const struct {
    const char* what;
    astrocore::ChartHouses houses;
    astrocore::ChartZodiac zodiac;
    std::vector<std::string> lines;
  } cases[] = {
      {"default", {}, {}, {}},
      {"Placidus asked", {.asked = HouseSystem::kPlacidus}, {}, {}},
      // The precise charts' own cusps within the polar circles, asked for by nobody.
      {"own Porphyry",
       {.asked = std::nullopt, .used = HouseSystem::kPorphyry, .fellBack = true},
       {},
       {}},
      {"Koch", {.asked = HouseSystem::kKoch, .used = HouseSystem::kKoch}, {}, {"Case: Koch"}},
      {"Koch fell back",
       {.asked = HouseSystem::kKoch, .used = HouseSystem::kPorphyry, .fellBack = true},
       {},
       {"Case: Porphyry"}},
      {"sidereal", {}, {.ayanamsa = Ayanamsa::kFaganBradley}, {"Zodiac sideral: Fagan/Bradley"}},
      {"both",
       {.asked = HouseSystem::kWholeSign, .used = HouseSystem::kWholeSign},
       {.ayanamsa = Ayanamsa::kLahiri, .ayanamsaDegrees = 23.5},
       {"Case: Semne \x8Cntregi", "Zodiac sideral: Lahiri"}},
  };
  for (const auto& c : cases) {
    astrocore::ChartRecord chart = chartdraw_test::TestChart();
    chart.houses = c.houses;
    chart.zodiac = c.zodiac;
    EXPECT_EQ(VariantCaptionLines(chart), c.lines) << c.what;
  }
}

// On the natal page and on the animated chart's larger one.
TEST(DrawGlyphWheel, NamesItsHouseSystemAndZodiacClearOfTheWheel) {
  for (const auto& [width, height] : {std::pair{640, 480}, std::pair{800, 600}}) {
    SCOPED_TRACE(width);
    wingraph::Device plain = wingraph::MakeMemoryDevice(width, height);
    wingraph::Device variant = wingraph::MakeMemoryDevice(width, height);
    DrawGlyphWheel(plain, chartdraw_test::TestChart(), kGlyphWheelStyle);
    DrawGlyphWheel(variant, chartdraw_test::VariantTestChart(), kGlyphWheelStyle);
    chartdraw_test::ExpectVariantLinesClearOfTheWheel(plain, variant);
  }
}

}  // namespace
}  // namespace chartdraw
