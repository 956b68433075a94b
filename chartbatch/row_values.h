// The values of a batch's row as its table writes them (a date as YYYY-MM-DD, a time as
// HH:MM:SS, decimal degrees) and as the charts take them (the dot notation of the dialogue).
#pragma once

#include <string_view>

namespace chartbatch {

struct RowDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

struct RowTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// "1980-01-01", with a '-' before a year before 1 ("-0044-03-15"): four digits of year, two
// of month and two of day. Whether the date exists is not judged here.
bool ParseRowDate(std::string_view text, RowDate& date);

// "14:30" or "14:30:15": hours 0 to 23 (one or two digits), minutes and seconds 0 to 59.
bool ParseRowTime(std::string_view text, RowTime& time);

// A plain decimal number, "26.1", "-0.5", "+44", "1e-3"; not a number that is not finite.
bool ParseDecimal(std::string_view text, double& value);

// The local time in the dot notation OO.MM(SS/6), the very double the dialogue reads when the
// time is typed so ("14.305" for 14:30:30); a time whose seconds the notation cannot hold
// (not a multiple of 6) as the double nearest to it.
double DotTimeOf(const RowTime& time);

}  // namespace chartbatch
