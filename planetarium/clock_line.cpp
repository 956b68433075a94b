// The clock line: weekday, date, 12-hour time and the age in whole years, from the moment a
// model time shows as.
#include "planetarium/clock_line.h"

#include "calendar/day_names.h"
#include "planetarium/model_time.h"
#include "textcore/number_format.h"

namespace planetarium {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;
constexpr int kNoon = 12 * kSecondsPerHour;  // the second of the day at noon
constexpr int kClockHours = 12;              // the hours on a clock face

// The hour a 12-hour clock shows, 1..12: midnight and noon show 12.
int ClockHour(int secondOfDay) {
  return (secondOfDay / kSecondsPerHour + kClockHours - 1) % kClockHours + 1;
}

}  // namespace

int AgeOn(const CalendarDate& date, const CalendarDate& birth) {
  int age = date.year - birth.year;
  if (date.month < birth.month || (date.month == birth.month && date.day < birth.day)) --age;
  return age;
}

std::string BuildClockLine(double modelTime, const CalendarDate& birth) {
  const DisplayedMoment moment = DisplayedMomentOf(modelTime);
  const int s = moment.secondOfDay;
  std::string line;
  line += calendar::kDayNames[moment.weekday];
  line += " ";
  line += textcore::FormatInt(moment.date.day, 2) + " ";
  line += kMonthNames[moment.date.month];
  line += " ";
  line += textcore::FormatInt(moment.date.year, 4) + " ";
  line += textcore::FormatInt(ClockHour(s), 2) + ":";
  line += textcore::FormatInt(s / kSecondsPerMinute % kMinutesPerHour, 2) + ":";
  line += textcore::FormatInt(s % kSecondsPerMinute, 2) + " ";
  if (s == 0) {
    line += " Miezul noptii";
  } else if (s == kNoon) {
    line += " Miezul zilei";
  } else if (s < kNoon) {
    line += " am";
  } else {
    line += " pm";
  }
  // Dates before the birth itself, also those early in the birth year, have no age.
  const int age = AgeOn(moment.date, birth);
  if (moment.date.year >= birth.year && age >= 0) {
    line += "  => Zuren: ";
    line += textcore::FormatInt(age, 2) + ".";
  }
  return line;
}

}  // namespace planetarium
