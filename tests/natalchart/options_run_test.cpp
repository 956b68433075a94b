// The natal program run headless with its chart options: --utc-offset gives the zone
// instead of the longitude, --precise takes the chart from the ephemeris library, and a date
// the library cannot compute ends the run without a report or a window; --houses and
// --sidereal draw the chart with another house system and zodiac.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "astrocore/chart.h"
#include "astrocore/chart_source.h"
#include "astrocore/precise_chart.h"
#include "chartdraw/sign_names.h"
#include "natalchart/report.h"
#include "support/caption_mask.h"
#include "support/example_1980.h"
#include "support/indexed_png.h"
#include "support/memory_console.h"
#include "support/run_program.h"

namespace natalchart {
namespace {

using astrotest::ProgramRun;

constexpr const char* kZoneLine = "Diferenta de fus orar fata de GMT:";

// The dialogue for a date and local time at Bucharest, typed as coordinates.
std::string BucharestAnswers(int day, int month, int year, const char* localTime) {
  char text[120];
  std::snprintf(text, sizeof text, "%d\n%d\n%d\n%s\n0\n-26.06\n44.26\n", day, month, year,
                localTime);
  return text;
}

ProgramRun RunNatal(const std::vector<std::string>& options, const std::string& answers,
                    const std::vector<std::string>& environment = {}) {
  std::vector<std::string> command = {ASTRO_NATALCHART_EXE};
  command.insert(command.end(), options.begin(), options.end());
  const std::vector<std::string>& settings = environment;
  return astrotest::RunProgram({.command = command,
                                .input = answers,
                                .keys = "32,32,32,32",
                                .snapshots = true,
                                .environment = settings});
}

// The output split at the zone line: the dialogue before it, the zone, and the report after.
struct NatalOutput {
  std::string dialogue;
  std::string zone;
  std::string report;
};

NatalOutput SplitAtZone(const std::string& out) {
  const std::size_t at = out.find(kZoneLine);
  if (at == std::string::npos) return {out, "", ""};
  const std::size_t zoneStart = at + std::string(kZoneLine).size();
  const std::size_t end = out.find('\n', zoneStart);
  if (end == std::string::npos) return {out.substr(0, at), out.substr(zoneStart), ""};
  return {out.substr(0, at), out.substr(zoneStart, end - zoneStart), out.substr(end + 1)};
}

std::string ReportOf(const astrocore::ChartRecord& chart) {
  astrotest::MemoryConsole mc;
  PrintReport(mc.con, chart);
  return mc.Output();
}

// A July birth at 15.00 in Bucharest on summer time (three hours east) is the 14.00 chart of
// the zone the longitude gives (two hours east): only the typed time and the zone show it.
TEST(NatalUtcOffset, SummerTimeGivesTheChartOfAnHourEarlierWithoutTheOption) {
  const ProgramRun summer = RunNatal({"--utc-offset=+3"}, BucharestAnswers(15, 7, 1990, "15.00"));
  const ProgramRun plain = RunNatal({}, BucharestAnswers(15, 7, 1990, "14.00"));
  ASSERT_EQ(summer.status, 0) << summer.err;
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(summer.err, "");

  const NatalOutput a = SplitAtZone(summer.out);
  const NatalOutput b = SplitAtZone(plain.out);
  EXPECT_EQ(a.zone, "-3.00");
  EXPECT_EQ(b.zone, "-2.00");
  EXPECT_EQ(a.dialogue, b.dialogue);
  ASSERT_NE(a.report.find("-PLANETELE-"), std::string::npos) << summer.out;
  EXPECT_EQ(a.report, b.report);

  // The four screens differ only in the caption's time, which each of them shows.
  ASSERT_EQ(summer.snapshots.size(), 4u);
  ASSERT_EQ(plain.snapshots.size(), 4u);
  const astrotest::PixelBox caption = astrotest::CaptionBox(
      640, 480, {{15, 7, 1990, 15.00, -3, -26.06, 44.26}, {15, 7, 1990, 14.00, -2, -26.06, 44.26}},
      2, 380);
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("screen " + std::to_string(n));
    astrotest::IndexedImage one;
    astrotest::IndexedImage two;
    ASSERT_TRUE(astrotest::ReadSnapshot(summer, n, one));
    ASSERT_TRUE(astrotest::ReadSnapshot(plain, n, two));
    const astrotest::Differences d = astrotest::CompareAround(one, two, caption);
    EXPECT_EQ(d.outside, 0);
    EXPECT_GT(d.inside, 0) << "the captions show 15.00 and 14.00";
  }
}

// The zone line in the program's own sign (hours added to local time), and the zone taken
// from the longitude however far it is from the one given.
TEST(NatalUtcOffset, ZoneLineShowsTheGivenZoneInTheProgramsSign) {
  const struct {
    std::string option;
    std::string zone;
  } cases[] = {
      {"--utc-offset=+3", "-3.00"},  {"--utc-offset=-5", "5.00"}, {"--utc-offset=5.5", "-5.50"},
      {"--utc-offset=0", "0.00"},    {"--utc-offset=-0", "0.00"}, {"--utc-offset=14", "-14.00"},
      {"--utc-offset=-14", "14.00"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunNatal({c.option}, astrotest::kNatalAnswers1980);
    EXPECT_EQ(run.status, 0) << c.option;
    EXPECT_EQ(SplitAtZone(run.out).zone, c.zone) << c.option;
  }
}

// A report line's longitude: "label  dd° Sign  mm` ss\"WWW" as degrees, or NaN.
double PrintedLongitude(const std::string& line) {
  const std::size_t degreeMark = line.find('\xf8');
  const std::size_t minuteMark = line.find('`');
  const std::size_t secondMark = line.find('"');
  if (degreeMark == std::string::npos || minuteMark == std::string::npos ||
      secondMark == std::string::npos || degreeMark < 3) {
    return std::nan("");
  }
  const double degrees = std::stod(line.substr(degreeMark - 3, 3));
  const std::string afterDegrees = line.substr(degreeMark + 2);
  int sign = 0;
  for (int s = 1; s <= astrocore::kSignCount; ++s) {
    if (afterDegrees.starts_with(std::string(chartdraw::SignName[s]) + " ")) sign = s;
  }
  if (sign == 0) return std::nan("");
  const double minutes = std::stod(line.substr(minuteMark - 3, 3));
  const double seconds = std::stod(line.substr(minuteMark + 1, secondMark - minuteMark - 1));
  return (sign - 1) * 30 + degrees + minutes / 60 + seconds / 3600;
}

// The report line of a body, "" when there is none.
std::string BodyLine(const std::string& report, int body) {
  const std::string start = std::string(astrocore::BodyName[body]) + "-";
  std::size_t at = 0;
  while (at < report.size()) {
    const std::size_t end = report.find('\n', at);
    const std::string line = report.substr(at, end - at);
    if (line.starts_with(start)) return line;
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return "";
}

// 19 November 1985, 14.00 at Bucharest (zone -2: 12:00 universal time). Apparent geocentric
// longitudes from the library's numerical data files (JPL-based), asked directly once with
// swe_calc_ut(SEFLG_SWIEPH | SEFLG_SPEED) at swe_julday(1985, 11, 19, 12.0, Gregorian).
// Mercury's daily speed was -0.132: retrograde, where the mean orbits still have it direct.
constexpr double kReference1985[10] = {237.103551, 328.556086, 254.949522, 222.367715, 194.301788,
                                       310.584721, 240.286531, 256.944847, 272.044675, 215.569281};
constexpr const char* kMotion1985 = "--RDDDDDDD";

// With the data files and without them (the library's analytical ephemeris then answers),
// the report prints positions within 0.2' of the reference (0.45' for the Moon), plus the
// second the report's rounding may add, and the motion from the sign of the daily speed.
TEST(NatalPrecise, ReportPrintsPositionsOfTheEphemerisWithAndWithoutDataFiles) {
  const std::string answers = BucharestAnswers(19, 11, 1985, "14.00");
  const struct {
    const char* what;
    std::vector<std::string> environment;
  } cases[] = {{"installed ephemeris", {}}, {"no data files", {"SE_EPHE_PATH=/nonexistent"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun run = RunNatal({"--precise"}, answers, c.environment);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.snapshots.size(), 4u);
    const std::string report = SplitAtZone(run.out).report;
    for (int body = astrocore::kSun; body <= astrocore::kPluto; ++body) {
      const std::string line = BodyLine(report, body);
      SCOPED_TRACE(line);
      const double printed = PrintedLongitude(line);
      const double tolerance = (body == astrocore::kMoon ? 0.45 : 0.2) / 60 + 1.0 / 3600;
      EXPECT_LE(std::fabs(std::remainder(printed - kReference1985[body - 1], 360.0)), tolerance);
      const bool retrograde = kMotion1985[body - 1] == 'R';
      EXPECT_EQ(line.find("-Retrograd ") != std::string::npos, retrograde);
    }
  }
}

TEST(NatalPrecise, ReportIsThatOfThePreciseChartNotOfTheMeanOrbits) {
  const astrocore::ChartInput input{19, 11, 1985, 14.00, -2, -26.06, 44.26};
  const astrocore::ChartResult precise = astrocore::ComputePreciseChart(input);
  ASSERT_TRUE(astrocore::IsMade(precise)) << precise.message;
  const ProgramRun run = RunNatal({"--precise"}, BucharestAnswers(19, 11, 1985, "14.00"));
  const std::string report = SplitAtZone(run.out).report;
  EXPECT_EQ(report, ReportOf(precise.chart));
  EXPECT_NE(report, ReportOf(astrocore::ComputeChart(input)));
  // Mercury turned retrograde a few days before; the mean orbits are days late.
  EXPECT_NE(BodyLine(ReportOf(astrocore::ComputeChart(input)), astrocore::kMercury).find("-Direct"),
            std::string::npos);
}

// The questions are answered, then the date turns out to be beyond the library's range: one
// line on standard error, status 1, no report and no window.
TEST(NatalPrecise, DateBeyondTheEphemerisEndsWithoutReportOrWindow) {
  const char* const years[] = {"40000", "-4000", "3001"};
  for (const char* year : years) {
    SCOPED_TRACE(year);
    const std::string answers = std::string("1\n1\n") + year + "\n12.00\n0\n-26.06\n44.26\n";
    const ProgramRun run = RunNatal({"--precise"}, answers);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("natalchart: date outside the ephemeris range"));
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
    const NatalOutput out = SplitAtZone(run.out);
    EXPECT_EQ(out.zone, "-2.00");
    EXPECT_EQ(out.report, "");
    EXPECT_TRUE(run.snapshots.empty());
    // The same date without --precise still makes its (mean-orbit) chart, but the year is
    // outside the range the dialogue asks for, so the run fails at its end.
    const ProgramRun plain = RunNatal({}, answers);
    EXPECT_EQ(plain.status, 1);
    EXPECT_TRUE(plain.err.starts_with("natalchart: the answer to \"Anul=\" is out of range"))
        << plain.err;
    EXPECT_EQ(plain.snapshots.size(), 4u);
  }
}

astrocore::ChartOptions HouseAndZodiac(std::optional<astrocore::HouseSystem> houses,
                                       std::optional<astrocore::Ayanamsa> sidereal) {
  astrocore::ChartOptions options;
  options.houses = houses;
  options.sidereal = sidereal;
  return options;
}

// The report is the chart drawn as the options say; a system without an answer at the place
// is one note on standard error and the report names the system that stands for it.
TEST(NatalHouseAndZodiac, ReportIsTheChartOfTheOptionsAndAFallBackIsSaid) {
  using astrocore::Ayanamsa;
  using astrocore::ChartSource;
  using astrocore::HouseSystem;
  const struct {
    std::vector<std::string> options;
    double latitude;
    ChartSource source;
    astrocore::ChartOptions chart;
    std::string err;
  } cases[] = {
      {{"--houses=koch"},
       44.26,
       ChartSource::kMeanOrbits,
       HouseAndZodiac(HouseSystem::kKoch, std::nullopt),
       ""},
      {{"--houses=W", "--sidereal=lahiri", "--precise"},
       44.26,
       ChartSource::kEphemeris,
       HouseAndZodiac(HouseSystem::kWholeSign, Ayanamsa::kLahiri),
       ""},
      // The zone given: the atlas's note on the legal time there stays out of standard error.
      {{"--houses=koch", "--utc-offset=+2"},
       70.00,
       ChartSource::kMeanOrbits,
       HouseAndZodiac(HouseSystem::kKoch, std::nullopt),
       "natalchart: note: Koch houses have no answer at latitude 70.00 degrees north; the "
       "chart uses Porphyry houses\n"},
      {{"--precise", "--houses=placidus", "--sidereal=raman"},
       -69.30,
       ChartSource::kEphemeris,
       HouseAndZodiac(HouseSystem::kPlacidus, Ayanamsa::kRaman),
       "natalchart: note: Placidus houses have no answer at latitude 69.50 degrees south; the "
       "chart uses Porphyry houses\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.front() + " " + std::to_string(c.latitude));
    char answers[80];
    std::snprintf(answers, sizeof answers, "1\n1\n1980\n12.00\n0\n-26.06\n%.2f\n", c.latitude);
    const ProgramRun run = RunNatal(c.options, answers);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.snapshots.size(), 4u);
    const astrocore::ChartInput input{1, 1, 1980, 12.00, -2, -26.06, c.latitude};
    const astrocore::ChartResult chart = astrocore::ComputeChosenChart(input, c.source, c.chart);
    ASSERT_TRUE(astrocore::IsMade(chart)) << chart.message;
    const std::string report = SplitAtZone(run.out).report;
    EXPECT_EQ(report, ReportOf(chart.chart));
    EXPECT_NE(report.find("-CASELE-----------------------------\nSistem de case: "),
              std::string::npos);
    EXPECT_EQ(report.find("Zodiac sideral: ") != std::string::npos, c.chart.sidereal.has_value());
  }
}

}  // namespace
}  // namespace natalchart
