// The chart programs' date, time and place questions and their ranges; see
// chart_questions.h.
#include "chartquestions/chart_questions.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "calendar/month_lengths.h"
#include "textcore/cp437_literal.h"

namespace chartquestions {

namespace {

using textcore::literals::operator""_cp437;

constexpr int kLongestMonth = 31;
constexpr int kMonthsPerYear = 12;
constexpr double kHoursPerDay = 24;
constexpr double kLargestLatitude = 90;
constexpr double kLargestLongitude = 180;
// Minutes in a degree or an hour: the decimals of the dot notation must stay below this.
constexpr double kMinutesPerUnit = 60;
// The minutes are judged in millionths of a minute, so that a value stored a hair below what
// was typed (12.60 is 12.5999…) still counts as what was typed.
constexpr double kMinuteFractions = 1e6;

// Fault appends this to every Romanian note; the English range text goes without it.
constexpr std::string_view kTryAgain = "; mai încearcă o dată."_cp437;

console::AnswerFault Fault(std::string_view note, std::string_view range) {
  return {std::string(note) + std::string(kTryAgain), std::string(range)};
}

// The value must be whole and lie inside [low, high] inclusive; 3.5 fails the trunc test, and NaN
// fails every comparison, so it is refused.
bool IsWholeIn(double value, double low, double high) {
  return value == std::trunc(value) && value >= low && value <= high;
}

// The decimals of the dot notation, OO.MM or GGG.MM, are minutes: 12.305 is 12 and 30.5
// minutes, which must stay below 60.
bool MinutesBelowSixty(double dotValue) {
  const double whole = std::fabs(dotValue);
  // 12.305 gives 30.5 minutes, which is 30500000 millionths, below 60000000; 12.60, stored as
  // 12.5999…, gives about 59.9999999 minutes, which rounds to 60000000 and is refused, as the
  // typed 12.60 should be.
  const double minutes = (whole - std::trunc(whole)) * 100;
  return std::round(minutes * kMinuteFractions) < kMinutesPerUnit * kMinuteFractions;
}

// The prompt is written first, and the answer is then read against the check.
double Ask(console::Console& con, std::string_view prompt, const console::AnswerCheck& check) {
  console::WritePrompt(con, prompt);
  return console::ReadCheckedReal(con, check);
}

// The day asked again once the month and year show that the month lacks it; nothing when one
// of the three is already out of its own range (then that one was refused, or the input
// failed).
void CheckDayOfMonth(console::Console& con, astrocore::ChartInput& input) {
  // DayOfMonthFault needs a valid month and year, so any single fault ends the check here.
  if (DayFault(input.day) || MonthFault(input.month) || YearFault(input.year)) return;
  const std::optional<console::AnswerFault> fault =
      DayOfMonthFault(input.day, input.month, input.year);
  if (!fault) return;
  const std::string typed = std::to_string(static_cast<int>(input.day));
  // When RefuseEarlierAnswer returns false, the day is left as it is and nothing more is asked.
  if (!console::RefuseEarlierAnswer(con, kDayPrompt, typed, *fault)) return;
  // Month and year are copied into the lambda, so the repeated question checks each new day
  // against them.
  const double month = input.month;
  const double year = input.year;
  input.day =
      Ask(con, kDayPrompt, [month, year](double day) { return DayOfMonthFault(day, month, year); });
}

}  // namespace

std::optional<console::AnswerFault> DayFault(double day) {
  if (IsWholeIn(day, 1, kLongestMonth)) return std::nullopt;
  return Fault("Ziua este un număr întreg de la 1 la 31"_cp437,
               "a day is a whole number from 1 to 31");
}

std::optional<console::AnswerFault> MonthFault(double month) {
  if (IsWholeIn(month, 1, kMonthsPerYear)) return std::nullopt;
  return Fault("Luna este un număr întreg de la 1 la 12"_cp437,
               "a month is a whole number from 1 to 12");
}

std::optional<console::AnswerFault> YearFault(double year) {
  if (IsWholeIn(year, kFirstYear, kLastYear)) return std::nullopt;
  return Fault("Anul este un număr întreg de la -3000 la 3000"_cp437,
               "a year is a whole number from -3000 to 3000");
}

// The month's length comes from the Gregorian rule for that year: day 29, month 2, year 1900 gives
// 28 days and the note "Luna 2 a anului 1900 are 28 de zile".
std::optional<console::AnswerFault> DayOfMonthFault(double day, double month, double year) {
  const int monthNumber = static_cast<int>(month);
  const int length = calendar::GregorianMonthLength(static_cast<std::int64_t>(year), monthNumber);
  if (IsWholeIn(day, 1, length)) return std::nullopt;
  const std::string days = std::to_string(length);
  const std::string which =
      std::to_string(monthNumber) + " a anului " + std::to_string(static_cast<int>(year));
  return Fault("Luna " + which + " are " + days + " de zile",
               "month " + std::to_string(monthNumber) + " of " +
                   std::to_string(static_cast<int>(year)) + " has " + days + " days");
}

std::optional<console::AnswerFault> LocalTimeFault(double localTime) {
  // Hours run from 0 up to, but not including, 24: 23.59 passes, 24.00 fails, and 12.75 fails on
  // its minutes.
  if (localTime >= 0 && localTime < kHoursPerDay && MinutesBelowSixty(localTime)) {
    return std::nullopt;
  }
  return Fault("Ora este OO.MM: ora de la 0 la 23, minutele sub 60"_cp437,
               "a time is OO.MM with hours 0 to 23 and minutes below 60");
}

std::optional<console::AnswerFault> LongitudeFault(double placeLongitude) {
  // The degrees may reach 180 either way: 180.30 fails the range and 179.75 fails the minutes.
  if (std::fabs(placeLongitude) <= kLargestLongitude && MinutesBelowSixty(placeLongitude)) {
    return std::nullopt;
  }
  return Fault("Longitudinea este GGG.MM: de la -180 la 180 de grade, minutele sub 60"_cp437,
               "a longitude is GGG.MM from -180 to 180 degrees with minutes below 60");
}

std::optional<console::AnswerFault> LatitudeFault(double placeLatitude) {
  if (std::fabs(placeLatitude) <= kLargestLatitude && MinutesBelowSixty(placeLatitude)) {
    return std::nullopt;
  }
  return Fault("Latitudinea este GG.MM: de la -90 la 90 de grade, minutele sub 60"_cp437,
               "a latitude is GG.MM from -90 to 90 degrees with minutes below 60");
}

// Day, month and year are each checked alone first; only once all three are in range can
// CheckDayOfMonth test the day against the month's length, and only after that is the time asked.
void AskDateAndTime(console::Console& con, astrocore::ChartInput& input) {
  input.day = Ask(con, kDayPrompt, DayFault);
  input.month = Ask(con, kMonthPrompt, MonthFault);
  input.year = Ask(con, kYearPrompt, YearFault);
  CheckDayOfMonth(con, input);
  input.localTime = Ask(con, kLocalTimePrompt, LocalTimeFault);
}

double AskLongitude(console::Console& con, std::string_view prompt) {
  return Ask(con, prompt, LongitudeFault);
}

double AskLatitude(console::Console& con, std::string_view prompt) {
  return Ask(con, prompt, LatitudeFault);
}

}  // namespace chartquestions
