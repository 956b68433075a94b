// The questions both chart programs ask (the date, the local time and the place's
// coordinates) and the ranges their answers must lie in. An answer outside its range is asked
// again on a terminal and fails the run from a pipe (console::ReadCheckedReal).
#pragma once

#include <optional>
#include <string_view>

#include "astrocore/chart.h"
#include "console/console.h"

namespace chartquestions {

inline constexpr std::string_view kDayPrompt = "Ziua=";
inline constexpr std::string_view kMonthPrompt = "Luna=";
inline constexpr std::string_view kYearPrompt = "Anul=";
inline constexpr std::string_view kLocalTimePrompt = "Ora locala (OO.MM(SS/6)):";

// The years a chart is asked for: those the precise positions cover.
inline constexpr int kFirstYear = -3000;
inline constexpr int kLastYear = 3000;

// Day, month and year are whole numbers: the wheels write the date without decimals, and
// the day count goes by whole months, so a fraction would chart a day no calendar has while
// showing another. The hour belongs in the time.

// A day of some month: 1 to 31.
std::optional<console::AnswerFault> DayFault(double day);
// 1 to 12.
std::optional<console::AnswerFault> MonthFault(double month);
// kFirstYear to kLastYear.
std::optional<console::AnswerFault> YearFault(double year);
// A day of that month of that year, whose February follows the Gregorian rule (the
// dialogue asks for dates in the new style). The month and year must be ones MonthFault and
// YearFault let through.
std::optional<console::AnswerFault> DayOfMonthFault(double day, double month, double year);
// OO.MM(SS/6): hours 0 to 23 and minutes below 60; a third decimal is tenths of a minute.
std::optional<console::AnswerFault> LocalTimeFault(double localTime);
// GGG.MM: at most 180 degrees either way, minutes below 60.
std::optional<console::AnswerFault> LongitudeFault(double placeLongitude);
// GG.MM: at most 90 degrees either way, minutes below 60.
std::optional<console::AnswerFault> LatitudeFault(double placeLatitude);

// Asks the day, the month, the year and the local time into `input`, each within its range.
// A day the month lacks shows only once the year is known: then the day is asked again on
// a terminal, and refused from a pipe.
void AskDateAndTime(console::Console& con, astrocore::ChartInput& input);

// Asks for a coordinate with the prompt given; the answer within its range.
double AskLongitude(console::Console& con, std::string_view prompt);
double AskLatitude(console::Console& con, std::string_view prompt);

}  // namespace chartquestions
