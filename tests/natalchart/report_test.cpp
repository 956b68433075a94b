/*
 * Checks the natal report printer by passing chart records to PrintReport over an in-memory
 * console and comparing the captured text with the golden 1980 report or with chosen lines. Most
 * records are computed from the 1980 example and then edited, so each test changes one thing.
 * Report sets up and captures the console, and Lines splits the result so a report line can be
 * found by index. With all three optional lines absent, the tests rely on a fixed layout: a rule
 * line, the sidereal time, the planets header, fifteen bodies, the houses header, twelve cusps,
 * the aspects header, the aspect lines and the end line.
 */
#include "natalchart/report.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/example_1980.h"
#include "support/files.h"
#include "support/memory_console.h"
#include "textcore/cp437_literal.h"

namespace natalchart {
namespace {

using astrotest::kChartInput1980;

// Sets the console's inputError flag before printing, and returns only what the console captured.
std::string Report(const astrocore::ChartRecord& chart, bool inputError = false) {
  astrotest::MemoryConsole mc;
  mc.con.inputError = inputError;
  PrintReport(mc.con, chart);
  return mc.Output();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops each '\n' and adds no empty line after a final newline, so only the whole-string
  // comparison in the golden test checks line ends.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Degrees plus minutes and seconds, for building longitudes with a chosen seconds fraction.
constexpr double Dms(double d, double m, double s) {
  // For example, Dms(10, 20, 59.9) is 10 + 0.33333 + 0.01664, about 10.34997.
  return d + m / 60 + s / 3600;
}

struct TextCase {
  std::string_view label;
  double lon;
  std::string_view text;
};

// Degrees in the sign, sign name, minutes, seconds and whole degrees, each number right
// aligned in three columns.
TEST(LongitudeText, WritesTheReportLine) {
  // 45.5125 is 15 degrees into Taur, and 0.5125 degrees is 30.75 minutes, which gives 30` 45". The
  // Luna case shows 59.9 seconds printed as 60 with no carry into the minutes. A negative
  // longitude prints like its absolute value, and 360 wraps to 0 Berbec.
  const TextCase cases[] = {
      {"Soarele-Direct", 45.5125, "Soarele-Direct  15\xf8 Taur  30` 45\" 45"},
      {"Casa 12", 325.2646, "Casa 12  25\xf8 V\x85rs\x85tor  15` 52\"325"},
      {"Casa 4", 360, "Casa 4   0\xf8 Berbec   0`  0\"  0"},
      {"Luna-Retrograd", Dms(10, 20, 59.9), "Luna-Retrograd  10\xf8 Berbec  20` 60\" 10"},
      {"Marte-Direct", -45.5125, "Marte-Direct  15\xf8 Taur  30` 45\" 45"},
      {"", 359.5, "  29\xf8 Pesti  30`  0\"359"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(LongitudeText(c.label, chartdraw::SplitLongitude(c.lon)), c.text) << c.label;
  }
}

TEST(PrintReport, MatchesTheGoldenReportOf1980LineByLine) {
  const std::string golden =
      astrotest::ReadFileText(std::string(ASTRO_TEST_DATA_DIR) + "/report_1980.txt");
  ASSERT_FALSE(golden.empty());
  const std::string report = Report(astrocore::ComputeChart(kChartInput1980));
  const std::vector<std::string> expected = Lines(golden);
  const std::vector<std::string> actual = Lines(report);
  // Compares only up to the shorter length, so a length mismatch still reports each differing line
  // before the size check.
  for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
  }
  EXPECT_EQ(actual.size(), expected.size());
  EXPECT_EQ(report, golden);  // line ends included
}

TEST(PrintReport, ListsTheSectionsInOrder) {
  const std::vector<std::string> lines = Lines(Report(astrocore::ComputeChart(kChartInput1980)));
  // Three opening lines, 15 bodies, the houses header, 12 cusps, the aspects header, 33 aspect
  // lines and the end line make 66, with the houses header at index 18 and the aspects header at
  // index 31.
  ASSERT_EQ(lines.size(), 3u + 15 + 1 + 12 + 1 + 33 + 1);
  EXPECT_EQ(lines[0], "---------------------------");
  EXPECT_EQ(lines[1], "TIMPUL SIDERAL:18.25190");
  EXPECT_EQ(lines[2], "-PLANETELE--------------------------");
  EXPECT_EQ(lines[8], "Jupiter-Retrograd  10\xf8 Fecioar\x85   4`  5\"160");
  EXPECT_EQ(lines[18], "-CASELE-----------------------------");
  EXPECT_EQ(lines[19], "Casa 1  11\xf8 Berbec  55` 38\" 11");
  EXPECT_EQ(lines[31], "-ASPECTELE--------------------------");
  EXPECT_EQ(lines[32], "Soarele cu Luna este in Opozitie (180)");
  EXPECT_EQ(lines.back(), "-GATA-----------------------------");
}

TEST(PrintReport, ChartWithoutAspectsGoesStraightToTheEndLine) {
  astrocore::ChartRecord chart = astrocore::ComputeChart(kChartInput1980);
  // With every grid entry zero no aspect is named, so the report is 66 - 33 = 33 lines.
  for (auto& row : chart.aspectGrid) row.fill(0);
  const std::vector<std::string> lines = Lines(Report(chart));
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_EQ(lines[31], "-ASPECTELE--------------------------");
  EXPECT_EQ(lines[32], "-GATA-----------------------------");
}

TEST(PrintReport, CuspRoundedUpToAFullTurnPrintsAsTheFirstSign) {
  astrocore::ChartRecord chart = astrocore::ComputeChart(kChartInput1980);
  chart.houseCusp[12] = 359.99996;  // four decimals make it 360
  const std::vector<std::string> lines = Lines(Report(chart));
  // Index 30 is the twelfth cusp, because Casa 1 is at index 19.
  EXPECT_EQ(lines[30], "Casa 12   0\xf8 Berbec   0`  0\"  0");
}

TEST(PrintReport, PrintsWhateverTheRecordHolds) {
  astrocore::ChartRecord chart;  // an empty record: every body direct, zero longitudes
  chart.aspectGrid[1][2] = 99;   // not an aspect number: nothing to name, so no line
  chart.aspectGrid[3][4] = -1;
  const std::vector<std::string> lines = Lines(Report(chart));
  // Neither 99 nor -1 names an aspect, so the line count matches a chart with no aspects.
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_EQ(lines[3], "Soarele-Direct   0\xf8 Berbec   0`  0\"  0");
}

// The chart's houses and zodiac as a run with --houses and --sidereal records them: a line
// under the houses' header when a system other than Placidus gives the cusps (with why, when
// it stands for the one asked), a line under the sidereal time when the zodiac is sidereal.
TEST(PrintReport, NamesTheHouseSystemAndTheZodiacOnlyWhenAskedFor) {
  using astrocore::HouseSystem;
  using textcore::literals::operator""_cp437;
  // A line appears only when a system was asked for and the cusps do not come from Placidus. When
  // nothing was asked for, even a fallback to Porphyry prints nothing.
  const struct {
    std::optional<HouseSystem> asked;
    HouseSystem used;
    bool fellBack;
    std::string houseLine;  // empty: none
  } houseCases[] = {
      {std::nullopt, HouseSystem::kPlacidus, false, ""},
      {std::nullopt, HouseSystem::kPorphyry, true, ""},  // --precise beyond the polar circle
      {HouseSystem::kPlacidus, HouseSystem::kPlacidus, false, ""},
      {HouseSystem::kKoch, HouseSystem::kKoch, false, "Sistem de case: Koch"},
      {HouseSystem::kWholeSign, HouseSystem::kWholeSign, false,
       "Sistem de case: Semne întregi"_cp437},
      {HouseSystem::kKoch, HouseSystem::kPorphyry, true,
       "Sistem de case: Porphyry (Koch nu are răspuns la această latitudine)"_cp437},
      {HouseSystem::kPlacidus, HouseSystem::kPorphyry, true,
       "Sistem de case: Porphyry (Placidus nu are răspuns la această latitudine)"_cp437},
  };
  for (const auto& c : houseCases) {
    astrocore::ChartRecord chart = astrocore::ComputeChart(kChartInput1980);
    chart.houses = {.asked = c.asked, .used = c.used, .fellBack = c.fellBack};
    const std::vector<std::string> lines = Lines(Report(chart));
    // The unedited chart's report is the reference, and the added house line shifts every later
    // line down by one.
    const std::vector<std::string> plain = Lines(Report(astrocore::ComputeChart(kChartInput1980)));
    ASSERT_EQ(lines.size(), plain.size() + (c.houseLine.empty() ? 0 : 1)) << c.houseLine;
    if (c.houseLine.empty()) continue;
    EXPECT_EQ(lines[18], "-CASELE-----------------------------");
    EXPECT_EQ(lines[19], c.houseLine);
    // Casa 1 moves from index 19 to index 20 once the house line is inserted.
    EXPECT_EQ(lines[20], plain[19]);
  }

  const struct {
    double degrees;
    std::string line;
  } zodiacCases[] = {
      {Dms(23, 34, 40.2), "Zodiac sideral: Lahiri, ayanamsa 23\xf8 34` 40\""},
      // The seconds are rounded before the minutes and degrees are taken.
      {Dms(23, 59, 59.6), "Zodiac sideral: Lahiri, ayanamsa 24\xf8  0`  0\""},
      {Dms(0, 0, 4), "Zodiac sideral: Lahiri, ayanamsa  0\xf8  0`  4\""},
  };
  for (const auto& c : zodiacCases) {
    astrocore::ChartRecord chart = astrocore::ComputeChart(kChartInput1980);
    // 59.6 seconds round to 60, which carries to 24 degrees 0 minutes, and 4 seconds alone keep
    // the degrees padded to two columns.
    chart.zodiac = {.ayanamsa = astrocore::Ayanamsa::kLahiri, .ayanamsaDegrees = c.degrees};
    const std::vector<std::string> lines = Lines(Report(chart));
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[1], "TIMPUL SIDERAL:18.25190");
    EXPECT_EQ(lines[2], c.line);
    EXPECT_EQ(lines[3], "-PLANETELE--------------------------");
  }
}

// With inputError set, nothing at all is printed, not even the rule line.
TEST(PrintReport, InputErrorStateSuppressesTheWholeReport) {
  EXPECT_EQ(Report(astrocore::ComputeChart(kChartInput1980), true), "");
}

}  // namespace
}  // namespace natalchart
