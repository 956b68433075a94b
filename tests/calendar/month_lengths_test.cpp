/*
 * Checks the Gregorian and Julian leap-year rules and the month-length lookup built on them. Under
 * both rules every fourth year is leap, but the Gregorian rule makes a century leap only when 400
 * divides it, and year 0 and negative years follow the same pattern. MonthLength takes a leap flag
 * and a month, and the year-taking wrappers must agree with a rule plus that lookup. A
 * compile-time check keeps integers out of the flag.
 */
#include "calendar/month_lengths.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace calendar {
namespace {

struct LeapCase {
  std::int64_t year;
  bool gregorian;
  bool julian;
};

TEST(LeapYearRules, CenturiesSplitTheRulesAndNegativeYearsFollowOn) {
  // -1 and -2023 are not multiples of 4 and must stay common although % gives them a negative
  // remainder; -100 is a century without 400, so it behaves like 1900.
  const LeapCase cases[] = {
      {2024, true, true},    {2004, true, true},  {2023, false, false},
      {65535, false, false}, {2000, true, true},  {1600, true, true},  // 400 divides them
      {1900, false, true},   {2100, false, true},                      // centuries only
      {0, true, true},       {-4, true, true},    {-1, false, false},
      {-100, false, true},   {-400, true, true},  {-2023, false, false},
  };
  for (const LeapCase& c : cases) {
    EXPECT_EQ(IsGregorianLeapYear(c.year), c.gregorian) << c.year;
    EXPECT_EQ(IsJulianLeapYear(c.year), c.julian) << c.year;
  }
}

TEST(MonthLength, ThirtyDaysHaveAprilJuneSeptemberNovember) {
  int commonYear = 0;
  int leapYear = 0;
  for (int month = 1; month <= 12; ++month) {
    const bool thirty = month == 4 || month == 6 || month == 9 || month == 11;
    const int others = thirty ? 30 : 31;
    EXPECT_EQ(MonthLength(false, month), month == 2 ? 28 : others) << month;
    EXPECT_EQ(MonthLength(true, month), month == 2 ? 29 : others) << month;
    commonYear += MonthLength(false, month);
    leapYear += MonthLength(true, month);
  }
  EXPECT_EQ(commonYear, 365);
  EXPECT_EQ(leapYear, 366);
}

// A year passed where the leap flag goes must not compile: it would turn into true.
template <typename First>
constexpr bool kTakesAsLeapFlag = requires(First first) {
  MonthLength(first, 2);
};
// The requires-expression is true only when the call compiles, so these asserts break the build if
// an integer year is ever accepted as the leap flag.
static_assert(kTakesAsLeapFlag<bool>);
static_assert(!kTakesAsLeapFlag<int>);
static_assert(!kTakesAsLeapFlag<std::int64_t>);
static_assert(!kTakesAsLeapFlag<std::uint16_t>);

TEST(MonthLength, FebruaryFollowsEachRule) {
  struct Case {
    std::int64_t year;
    int gregorian, julian;
  } const cases[] = {
      {1900, 28, 29}, {2000, 29, 29}, {2004, 29, 29}, {2100, 28, 29},
      {1600, 29, 29}, {2023, 28, 28}, {0, 29, 29},    {-100, 28, 29},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MonthLength(IsGregorianLeapYear(c.year), 2), c.gregorian) << c.year;
    EXPECT_EQ(MonthLength(IsJulianLeapYear(c.year), 2), c.julian) << c.year;
    // The wrappers taking the year itself must give the same lengths as a rule result passed to
    // MonthLength.
    EXPECT_EQ(GregorianMonthLength(c.year, 2), c.gregorian) << c.year;
    EXPECT_EQ(JulianMonthLength(c.year, 2), c.julian) << c.year;
  }
}

}  // namespace
}  // namespace calendar
