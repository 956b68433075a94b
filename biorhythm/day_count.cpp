// The program's day count in whole numbers (30.6 days a month, 365.25 a year), the days
// lived, the weekday and the nearest real date.
#include "biorhythm/day_count.h"

#include <algorithm>

#include "calendar/month_lengths.h"

namespace biorhythm {

std::int64_t BiorhythmDayNumber(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  // 30.6 and 365.25 are scaled to whole numbers so that exact multiples stay exact
  // (30.6 x 5 is 153, never 152); integer division truncates toward zero as required.
  std::int64_t y = year;
  std::int64_t m = month;
  if (m <= 2) {
    m += 13;
    y -= 1;
  } else {
    m += 1;
  }
  return day + (306 * m) / 10 + (36525 * y) / 100;
}

std::int64_t DaysLived(const Date& birth, const Date& current) {
  return BiorhythmDayNumber(current.year, current.month, current.day) -
         BiorhythmDayNumber(birth.year, birth.month, birth.day);
}

std::int64_t WeekdayNumber(const Date& current) {
  return (BiorhythmDayNumber(current.year, current.month, current.day) - 2) % 7 + 1;
}

Date ClampDate(const Date& date) {
  Date result = date;
  result.month = static_cast<std::uint16_t>(std::clamp<int>(date.month, 1, 12));
  result.day = static_cast<std::uint16_t>(
      std::clamp<int>(date.day, 1, calendar::JulianMonthLength(date.year, result.month)));
  return result;
}

}  // namespace biorhythm
