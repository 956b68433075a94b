/*
 * Tests the Gregorian day count: DayCount numbers days from 1 January of year 1 as 0, and
 * DateOfDayCount inverts it. WeekdayOf maps a count to 0 for Sunday through 6 for Saturday, so
 * count 0 is a Monday, 1. The round trip walks every day of years 1 to 9999, using the calendar
 * library's month lengths. Fixed dates check the 1900 and 2000 leap rules, and counts out of range
 * are held at the first and last day.
 */
#include "planetarium/gregorian_day_count.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calendar/month_lengths.h"

namespace planetarium {
namespace {

TEST(DayCountTest, RoundTripsEveryDayOfYearsOneToNineThousand) {
  // n advances with the loops as the expected count, so each date must be exactly one more than
  // the day before. The final check ties the total to the last day.
  long long n = 0;
  for (int year = 1; year <= 9999; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= calendar::MonthLength(calendar::IsGregorianLeapYear(year), month);
           ++day, ++n) {
        ASSERT_EQ(DayCount(year, month, day), n) << year << "-" << month << "-" << day;
        const CalendarDate date = DateOfDayCount(n);
        ASSERT_EQ(date.year, year) << n;
        ASSERT_EQ(date.month, month) << n;
        ASSERT_EQ(date.day, day) << n;
      }
    }
  }
  EXPECT_EQ(n, DayCount(9999, 12, 31) + 1);
}

struct KnownDay {
  int year, month, day;
  long long count;
  int weekday;
};

TEST(DayCountTest, KnownDatesAndWeekdays) {
  const KnownDay cases[] = {
      {1, 1, 1, 0, 1},          // a Monday
      {1997, 2, 1, 729055, 6},  // the epoch, a Saturday
      {2024, 1, 1, 738885, 1},  // a Monday
      {2000, 3, 1, 730179, 3},  // after 29 February 2000
      {1900, 3, 1, 693654, 4},  // 1900 has no 29 February
      {2000, 2, 29, 730178, 2},
  };
  for (const KnownDay& c : cases) {
    EXPECT_EQ(DayCount(c.year, c.month, c.day), c.count) << c.year << "-" << c.month;
    EXPECT_EQ(WeekdayOf(c.count), c.weekday) << c.year << "-" << c.month;
  }
}

TEST(DayCountTest, WeekdayStaysAnIndexForNegativeCounts) {
  // Counts before year 1 must still give 0 to 6 and repeat every seven days. A plain signed
  // remainder would be negative here and fail.
  for (long long n = -30; n < 30; ++n) {
    const int w = WeekdayOf(n);
    EXPECT_GE(w, 0);
    EXPECT_LT(w, 7);
    EXPECT_EQ(w, WeekdayOf(n + 7));
  }
}

TEST(DateOfDayCountTest, CountsOutsideTheDisplayedYearsGiveTheEndDates) {
  const long long low[] = {std::numeric_limits<long long>::min(), -1000000000000LL, -1};
  for (long long n : low) {
    const CalendarDate d = DateOfDayCount(n);
    EXPECT_EQ(d.year, 1);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.day, 1);
  }
  const long long high[] = {DayCount(10000, 1, 1), 1000000000000000LL,
                            std::numeric_limits<long long>::max()};
  for (long long n : high) {
    const CalendarDate d = DateOfDayCount(n);
    EXPECT_EQ(d.year, 9999);
    EXPECT_EQ(d.month, 12);
    EXPECT_EQ(d.day, 31);
  }
}

}  // namespace
}  // namespace planetarium
