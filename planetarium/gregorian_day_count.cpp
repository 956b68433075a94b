// The Gregorian day count from 1 January of year 1, its inverse by a year estimate and a
// short walk, and the weekday of a count.
#include "planetarium/gregorian_day_count.h"

#include <algorithm>

#include "calendar/month_lengths.h"

namespace planetarium {

long long DayCount(int year, int month, int day) {
  const long long c = static_cast<long long>(year) - 1;
  long long n = 365 * c + c / 4 - c / 100 + c / 400;
  for (int m = 1; m < month && m <= 12; ++m) n += calendar::GregorianMonthLength(year, m);
  return n + day - 1;
}

CalendarDate DateOfDayCount(long long n) {
  // Beyond these ends the first year estimate drifts by a growing number of years (and
  // before year 1 the truncating divisions no longer match the leap rule), so the walk
  // below would take ages or never settle.
  n = std::clamp(n, DayCount(kFirstDisplayedYear, 1, 1), DayCount(kLastDisplayedYear, 12, 31));
  int year = static_cast<int>(n / 365 + 1);
  long long start = 0;
  while (true) {
    start = DayCount(year, 1, 1);
    if (n < start) {
      --year;
    } else if (n >= start + (calendar::IsGregorianLeapYear(year) ? 366 : 365)) {
      ++year;
    } else {
      break;
    }
  }
  long long r = n - start;
  int month = 1;
  while (month < 12 && r >= calendar::GregorianMonthLength(year, month)) {
    r -= calendar::GregorianMonthLength(year, month);
    ++month;
  }
  return CalendarDate{year, month, static_cast<int>(r + 1)};
}

int WeekdayOf(long long n) {
  // Kept non-negative so it can index the day names for any count.
  return static_cast<int>(((n + 1) % 7 + 7) % 7);
}

}  // namespace planetarium
