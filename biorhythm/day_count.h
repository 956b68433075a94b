// Dates as typed, the program's day count and weekday, and the nearest real date. The day
// count runs 365.25 days a year, so the program's months follow the Julian leap rule too.
#pragma once

#include <cstdint>

namespace biorhythm {

struct Date {
  std::uint16_t year = 0;
  std::uint16_t month = 1;
  std::uint16_t day = 1;
};

// A Julian-calendar day count; any values of the three fields are accepted.
std::int64_t BiorhythmDayNumber(std::uint16_t year, std::uint16_t month, std::uint16_t day);
// Days from the birth date to the current date, negative when the birth date lies later.
std::int64_t DaysLived(const Date& birth, const Date& current);
// 1 for Sunday up to 7 for Saturday.
std::int64_t WeekdayNumber(const Date& current);

// The nearest real date: the month into 1 to 12, then the day into the month.
Date ClampDate(const Date& date);

}  // namespace biorhythm
