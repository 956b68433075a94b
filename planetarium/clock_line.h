// The line of text at the top of the screen: weekday, date, a 12-hour clock and the age of
// a person born on a given date (PersonBirthDate unless the user gives another).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "planetarium/gregorian_day_count.h"

namespace planetarium {

// The months as this clock line has always spelled them ("Octobrie" included).
inline constexpr std::array<std::string_view, 13> kMonthNames = {
    "",      "Ianuarie", "Februarie",  "Martie",   "Aprilie",   "Mai",      "Iunie",
    "Iulie", "August",   "Septembrie", "Octobrie", "Noiembrie", "Decembrie"};

// The birth date of the person whose age the clock line gives, unless --birth-date is given.
inline constexpr CalendarDate PersonBirthDate{1980, 3, 15};

// Whole years of age on the given date of someone born on the birth date.
int AgeOn(const CalendarDate& date, const CalendarDate& birth);

std::string BuildClockLine(double modelTime, const CalendarDate& birth = PersonBirthDate);

}  // namespace planetarium
