// The second chart of a natal run: the moments --transits takes, the transit chart's input in
// the natal chart's zone, and the report's section of a second chart.
#include "natalchart/second_chart.h"

#include <gtest/gtest.h>

#include <string>

#include "astrocore/chart.h"
#include "natalchart/report.h"
#include "support/example_1980.h"
#include "support/memory_console.h"

namespace natalchart {
namespace {

TEST(ParseTransitMoment, TakesNowADateAndADateWithTime) {
  const struct {
    const char* text;
    bool now;
    int year, month, day, hour, minute;
  } cases[] = {
      {"now", true, 0, 1, 1, 12, 0},
      {"2026-12-13", false, 2026, 12, 13, 12, 0},  // a date alone is taken at noon
      {"2026-12-13T00:00", false, 2026, 12, 13, 0, 0},
      {"2000-02-29T23:59", false, 2000, 2, 29, 23, 59},
      {"-0500-03-01T06:30", false, -500, 3, 1, 6, 30},
  };
  for (const auto& c : cases) {
    std::string problem;
    const std::optional<TransitMoment> m = ParseTransitMoment(c.text, problem);
    ASSERT_TRUE(m.has_value()) << c.text << ": " << problem;
    EXPECT_EQ(m->now, c.now) << c.text;
    EXPECT_EQ(m->year, c.year) << c.text;
    EXPECT_EQ(m->month, c.month) << c.text;
    EXPECT_EQ(m->day, c.day) << c.text;
    EXPECT_EQ(m->hour, c.hour) << c.text;
    EXPECT_EQ(m->minute, c.minute) << c.text;
  }
}

// Each refused text must leave a problem that holds both the expected phrase and the text itself
// in single quotes, so the empty text must show as ''. The cases show the match is exact: "Now", a
// one-digit month, an hour without minutes, seconds, a space for the T, trailing text and a
// leading plus sign all fail the shape check. A well-shaped date can still fail on its month, day,
// year or time range.
TEST(ParseTransitMoment, RefusesAnythingElseSayingWhat) {
  const struct {
    const char* text;
    const char* said;
  } cases[] = {
      {"", "wants now, YYYY-MM-DD"},
      {"Now", "wants now, YYYY-MM-DD"},
      {"2026-1-13", "wants now, YYYY-MM-DD"},
      {"2026-12-13T12", "wants now, YYYY-MM-DD"},
      {"2026-12-13T12:00:00", "wants now, YYYY-MM-DD"},
      {"2026-12-13 12:00", "wants now, YYYY-MM-DD"},
      {"2026-12-13x", "wants now, YYYY-MM-DD"},
      {"+2026-12-13", "wants now, YYYY-MM-DD"},
      {"2026-13-01", "a month"},
      {"2026-00-10", "a month"},
      {"2026-02-29", "28 days"},
      {"1900-02-29", "28 days"},
      {"2026-04-31", "30 days"},
      {"2026-01-00", "wants a date"},
      {"3001-01-01", "a year"},
      {"2026-01-01T24:00", "wants a time"},
      {"2026-01-01T12:60", "wants a time"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(ParseTransitMoment(c.text, problem).has_value()) << c.text;
    EXPECT_NE(problem.find(c.said), std::string::npos) << c.text << ": " << problem;
    EXPECT_NE(problem.find(std::string("'") + c.text + "'"), std::string::npos) << problem;
  }
}

// Starts from the 1980 example input and replaces only the zone difference and zone name. An empty
// name stands for a fixed zone.
ChartAnswers BucharestAnswers(const char* zoneName, double zoneDifference) {
  ChartAnswers answers;
  answers.input = astrotest::kChartInput1980;
  answers.input.zoneDifference = zoneDifference;
  answers.zoneName = zoneName;
  return answers;
}

// The transit chart keeps the natal birthplace (-26.06, 44.26) and takes the moment's date. With a
// fixed zone, the natal difference passes through unchanged. With a named zone, the difference is
// the zone's at the transit moment, negative east of Greenwich. For example, July gives -3 (EEST)
// even when the natal chart had -2.
TEST(TransitInput, TakesTheNatalZoneAtTheBirthplace) {
  const struct {
    const char* what;
    const char* zoneName;
    double natalZone;
    const char* when;
    double localTime;
    double zoneDifference;
  } cases[] = {
      {"a fixed zone is kept", "", -2, "2026-07-15T10:30", 10.30, -2},
      {"a date alone at noon", "", -5, "2026-07-15", 12.00, -5},
      {"a named zone: summer time in July", "Europe/Bucharest", -2, "2026-07-15T10:30", 10.30, -3},
      {"a named zone: standard time in January", "Europe/Bucharest", -3, "2026-01-15", 12.00, -2},
  };
  for (const auto& c : cases) {
    std::string problem;
    const std::optional<TransitMoment> m = ParseTransitMoment(c.when, problem);
    ASSERT_TRUE(m) << problem;
    std::string failure;
    // These moments carry their own date, so the clock instant is given as 0.
    const astrocore::ChartInput in =
        TransitInput(*m, BucharestAnswers(c.zoneName, c.natalZone), 0, failure);
    EXPECT_EQ(failure, "") << c.what;
    // localTime is hours.minutes, not a decimal fraction: 10:30 becomes 10.30, not 10.5.
    EXPECT_DOUBLE_EQ(in.localTime, c.localTime) << c.what;
    EXPECT_EQ(in.zoneDifference, c.zoneDifference) << c.what;
    EXPECT_EQ(in.day, m->day) << c.what;
    EXPECT_EQ(in.month, m->month) << c.what;
    EXPECT_EQ(in.year, m->year) << c.what;
    EXPECT_EQ(in.placeLongitude, -26.06) << c.what;
    EXPECT_EQ(in.placeLatitude, 44.26) << c.what;
  }
}

// For "now", the date and time come from the given instant in the chart's zone. 09:45:30 UT with a
// fixed -2 gives 11:45, stored as 11.45; the named zone in July is UTC+3 and gives 12.45. The 30
// seconds do not appear in either value.
TEST(TransitInput, NowIsTheClockInTheChartsZone) {
  // 2026-07-15 09:45:30 UT.
  constexpr std::time_t kInstant = 1784108730;
  TransitMoment now;
  now.now = true;
  std::string failure;
  const astrocore::ChartInput fixed =
      TransitInput(now, BucharestAnswers("", -2), kInstant, failure);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(fixed.day, 15);
  EXPECT_EQ(fixed.month, 7);
  EXPECT_EQ(fixed.year, 2026);
  EXPECT_DOUBLE_EQ(fixed.localTime, 11.45);
  EXPECT_EQ(fixed.zoneDifference, -2);
  // The same failure string is reused, so the check below also requires this second call to leave
  // it empty.
  const astrocore::ChartInput named =
      TransitInput(now, BucharestAnswers("Europe/Bucharest", -2), kInstant, failure);
  EXPECT_EQ(failure, "");
  EXPECT_DOUBLE_EQ(named.localTime, 12.45);
  EXPECT_EQ(named.zoneDifference, -3);
}

// 03:30 on this date falls in the hour Bucharest skipped, 03:00 to 04:00. Only the failure text is
// checked; the returned input is ignored.
TEST(TransitInput, AMomentTheZoneSkippedIsAFailure) {
  std::string problem;
  const std::optional<TransitMoment> m = ParseTransitMoment("2020-03-29T03:30", problem);
  ASSERT_TRUE(m);
  std::string failure;
  TransitInput(*m, BucharestAnswers("Europe/Bucharest", -2), 0, failure);
  EXPECT_NE(failure, "");
}

// Using the natal chart as its own partner puts every body in exact conjunction with itself, orb
// 0. The cedilla in the place name comes out as a plain "s" in the title.
TEST(SecondChartSection, NamesTheMomentAndEachBodysChart) {
  const astrocore::ChartRecord natal = astrocore::ComputeChart(astrotest::kChartInput1980);
  SecondChart second{.kind = SecondKind::kSynastry, .chart = natal, .placeName = "Bucureşti"};
  astrotest::MemoryConsole mc;
  PrintSecondChartSection(mc.con, natal, second);
  const std::string out = mc.Output();
  EXPECT_EQ(out.substr(0, out.find('\n')), "-SINASTRIE 01.01.1980 ora 12.00, Bucuresti");
  EXPECT_NE(out.find("\nSoarele (partener) cu Soarele (natal) este in Conjunctie (0)\n"),
            std::string::npos);
  // Changing only the kind changes the title: a transit title ends in dashes where the synastry
  // title had the place name.
  second.kind = SecondKind::kTransits;
  EXPECT_EQ(SecondChartTitle(second), "-TRANZITE 01.01.1980 ora 12.00 -----");
}

}  // namespace
}  // namespace natalchart
