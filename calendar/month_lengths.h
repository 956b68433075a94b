// The month lengths the programs share, with the two leap-year rules that decide February.
// Each program picks its own rule and keeps its own guards for values outside the calendar.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace calendar {

// Every fourth year, except the century years that 400 does not divide. The rule runs on
// through year 0 and the negative years: -400 is a leap year, -100 is not.
constexpr bool IsGregorianLeapYear(std::int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Every fourth year, century years included; -4 and 0 are leap years.
constexpr bool IsJulianLeapYear(std::int64_t year) {
  return year % 4 == 0;
}

// The days of month 1..12 in a common year or a leap year, whichever the caller's rule
// makes it. A month outside 1..12 is for the caller to bring in or turn away.
constexpr int MonthLength(bool leapYear, int month) {
  constexpr std::array<int, 13> kCommonYear = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && leapYear) return 29;
  return kCommonYear[static_cast<std::size_t>(month)];
}
// A year where the leap flag belongs would quietly turn into true: refuse it.
template <typename Year>
int MonthLength(Year year, int month) = delete;

// The days of month 1..12 of the year by the Gregorian rule.
constexpr int GregorianMonthLength(std::int64_t year, int month) {
  return MonthLength(IsGregorianLeapYear(year), month);
}

// The days of month 1..12 of the year by the Julian rule.
constexpr int JulianMonthLength(std::int64_t year, int month) {
  return MonthLength(IsJulianLeapYear(year), month);
}

}  // namespace calendar
