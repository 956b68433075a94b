// The Gregorian calendar as a count of days from 1 January of year 1, both ways, and the
// weekday of a count.
#pragma once

namespace planetarium {

struct CalendarDate {
  int year = 1;
  int month = 1;
  int day = 1;
};

// The shown dates stay within the years that fit the four columns of the clock line; this
// also keeps every day count the calendar walks over positive and small.
inline constexpr int kFirstDisplayedYear = 1;
inline constexpr int kLastDisplayedYear = 9999;

// Days from 1 January of year 1 (which gives 0) in the Gregorian calendar.
long long DayCount(int year, int month, int day);
// The inverse of DayCount; counts outside the displayed years give the nearest end date.
CalendarDate DateOfDayCount(long long n);
// 0 is Sunday, 6 is Saturday.
int WeekdayOf(long long n);

}  // namespace planetarium
