// The conversions between the charts' own notations and the zone database's counts: decimal
// degrees to the dot notation and back, typed dates and times to local days and seconds, and
// days back to dates on the charts' calendar.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "astrocore/angles.h"
#include "astrocore/chart_time.h"
#include "atlas/atlas.h"
#include "chartplace/chart_calendar.h"
#include "chartplace/dot_notation.h"

namespace chartplace {
namespace {

TEST(DotFromDecimal, GivesTheNotationTypedCoordinatesHave) {
  const struct {
    double decimal;
    double dot;
  } cases[] = {{44.5, 44.30}, {-26.1, -26.06}, {0, 0},
               {23.6, 23.36}, {-0.25, -0.15},  {179.99, 179.5940}};
  for (const auto& c : cases) {
    EXPECT_NEAR(DotFromDecimal(c.decimal), c.dot, 1e-12) << c.decimal;
  }
  EXPECT_TRUE(std::isnan(DotFromDecimal(std::nan(""))));
}

// Every coordinate of the atlas comes back from the dot notation as the atlas has it, or as
// its neighbouring double where the notation cannot reach it (its decimals are scaled by 5/3
// on the way back, so some doubles are skipped): a chart from --place is the chart of the
// atlas's point.
TEST(DotFromDecimal, EveryAtlasCoordinateComesBackExactly) {
  const atlas::Atlas a = atlas::LoadAtlas(ASTRO_SOURCE_ATLAS);
  ASSERT_EQ(a.status, atlas::AtlasStatus::kOk) << a.problem;
  int rows = 0;
  int exact = 0;
  int beyondNeighbour = 0;
  std::string_view text = a.text;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    if (line.empty() || line.front() == '#') continue;
    std::string_view rest = line;
    for (int column = 0; column < 5; ++column) rest.remove_prefix(rest.find('\t') + 1);
    const double latitude = std::stod(std::string(rest.substr(0, rest.find('\t'))));
    rest.remove_prefix(rest.find('\t') + 1);
    const double longitude = std::stod(std::string(rest.substr(0, rest.find('\t'))));
    for (const double value : {latitude, longitude}) {
      const double back = astrocore::DotMinutesToDecimal(DotFromDecimal(value));
      if (back == value) ++exact;
      if (back != value && back != std::nextafter(value, 0.0) &&
          back != std::nextafter(value, 2 * value)) {
        ++beyondNeighbour;
      }
    }
    ++rows;
  }
  EXPECT_GT(rows, 30000);
  EXPECT_EQ(beyondNeighbour, 0);
  EXPECT_GT(exact, rows) << "most of both coordinates exactly";
}

TEST(TypedMoment, CountsLocalDaysAndSecondsFrom1970) {
  const struct {
    astrocore::ChartInput typed;
    std::int64_t day;
    std::int64_t second;
  } cases[] = {
      {{1, 1, 1970, 0.00}, 0, 0},
      {{15, 7, 1985, 15.00}, 5674, 54000},
      {{15, 7, 1985, 14.305}, 5674, 52230},  // 14:30:30, the third decimal tens of seconds
      {{31, 12, 1969, 23.59}, -1, 86340},
      // 4 October 1582 (Julian) is the day before 15 October 1582 (Gregorian).
      {{4, 10, 1582, 12.00}, -141428, 43200},
      {{15, 10, 1582, 12.00}, -141427, 43200},
  };
  for (const auto& c : cases) {
    const LocalMoment m = TypedMoment(c.typed);
    EXPECT_EQ(m.day, c.day) << c.typed.year;
    EXPECT_EQ(m.second, c.second) << c.typed.year;
    EXPECT_FALSE(m.held);
  }
  // Beyond ten thousand years, or no number, the moment is held and says so.
  EXPECT_TRUE(TypedMoment({1, 1, 40000, 12.00}).held);
  EXPECT_TRUE(MomentAt(std::numeric_limits<double>::quiet_NaN()).held);
  EXPECT_EQ(MomentAt(std::numeric_limits<double>::infinity()).seconds, kMaxLocalSeconds);
  // Within half a second of midnight the second rounds into the next day.
  EXPECT_EQ(MomentAt(86399.6).day, 1);
  EXPECT_EQ(MomentAt(86399.6).second, 0);
}

// DateOfDay undoes the charts' day number day by day, from before the Julian era to far
// ahead, across the calendar change of 1582.
TEST(DateOfDay, UndoesTheChartsDayNumber) {
  const double first = astrocore::DayNumber(1, 1, -4700) - kDayNumberOf1970;
  const double last = astrocore::DayNumber(31, 12, 3000) - kDayNumberOf1970;
  int wrong = 0;
  for (double day = first; day <= last; ++day) {
    const CalendarDate date = DateOfDay(static_cast<std::int64_t>(day));
    const double back = astrocore::DayNumber(static_cast<double>(date.day), date.month,
                                             static_cast<double>(date.year)) -
                        kDayNumberOf1970;
    if (back != day && ++wrong < 5) ADD_FAILURE() << "day " << day;
  }
  EXPECT_EQ(wrong, 0);
  const CalendarDate julian = DateOfDay(-141428);
  EXPECT_EQ(julian.day, 4);
  EXPECT_EQ(julian.month, 10);
  EXPECT_EQ(julian.year, 1582);
}

}  // namespace
}  // namespace chartplace
