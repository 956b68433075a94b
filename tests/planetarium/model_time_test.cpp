/*
 * Tests conversion between local clock readings and model time, counted in days from 1 February
 * 1997 at 8:00. DisplayedMomentOf turns a model time back into a date, weekday and second of the
 * day. The cases cover negative times and rounding to the nearest second at midnight. They also
 * cover huge, infinite and NaN times, which are held at the ends of years 1 to 9999.
 */
#include "planetarium/model_time.h"

#include <gtest/gtest.h>

#include <limits>

namespace planetarium {
namespace {

TEST(ModelTimeTest, EpochClockGivesZero) {
  EXPECT_EQ(ModelTimeOfClock({{1997, 2, 1}, 8, 0, 0}), 0.0);
  // 2024-01-01 is 738885 - 729055 = 9830 days after the epoch date. Noon adds half a day, and the
  // 8:00 epoch hour takes back a third.
  EXPECT_NEAR(ModelTimeOfClock({{2024, 1, 1}, 12, 0, 0}), 738885 - 729055 + 0.5 - 1.0 / 3.0, 1e-9);
  EXPECT_NEAR(ModelTimeOfClock({{1997, 1, 31}, 18, 0, 0}), -7.0 / 12.0, 1e-12);
}

struct MomentCase {
  double t;
  CalendarDate date;
  int weekday;
  int second;
};

TEST(DisplayedMomentTest, DateAndTimeOfDay) {
  // At model time last it is 8:00 on 31 December 9999. Adding 0.7 of a day gives 0:48 in year
  // 10000, which is held at that day's last second.
  const long long last = DayCount(9999, 12, 31) - DayCount(1997, 2, 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const MomentCase cases[] = {
      {0.0, {1997, 2, 1}, 6, 8 * 3600},
      {-7.0 / 12.0, {1997, 1, 31}, 5, 18 * 3600},  // u rounded down, not toward zero
      {-1.0 / 3.0, {1997, 2, 1}, 6, 0},
      {-365.2564, {1996, 2, 2}, 5, 6647},  // 1996 is a leap year
      // Less than half a second before midnight is the next day's midnight.
      {2.0 / 3.0 - 0.3 / 86400.0, {1997, 2, 2}, 0, 0},
      {2.0 / 3.0 - 0.7 / 86400.0, {1997, 2, 1}, 6, 86399},
      {static_cast<double>(last) + 0.7, {9999, 12, 31}, 5, 86399},
      {1e19, {9999, 12, 31}, 5, 86399},
      {inf, {9999, 12, 31}, 5, 86399},
      {-1e19, {1, 1, 1}, 1, 0},
      {-inf, {1, 1, 1}, 1, 0},
      {nan, {1, 1, 1}, 1, 0},
  };
  for (const MomentCase& c : cases) {
    const DisplayedMoment m = DisplayedMomentOf(c.t);
    EXPECT_EQ(m.date.year, c.date.year) << c.t;
    EXPECT_EQ(m.date.month, c.date.month) << c.t;
    EXPECT_EQ(m.date.day, c.date.day) << c.t;
    EXPECT_EQ(m.weekday, c.weekday) << c.t;
    EXPECT_EQ(m.secondOfDay, c.second) << c.t;
  }
}

}  // namespace
}  // namespace planetarium
