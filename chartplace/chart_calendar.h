// The typed date and time of a chart as a count of local days and seconds, and back: the
// zone database counts days from 1970, the charts type dates on their own calendar (Julian
// before 15 October 1582, Gregorian from then on) and times in the dot notation.
#pragma once

#include <cstdint>

#include "astrocore/chart.h"

namespace chartplace {

inline constexpr std::int64_t kSecondsPerDay = 86400;
// The day number (astrocore::DayNumber) of 1 January 1970.
inline constexpr double kDayNumberOf1970 = 2440588;
// Local times are kept within some ten thousand years of 1970, far beyond any chart.
inline constexpr double kMaxLocalSeconds = 4'000'000.0 * kSecondsPerDay;

// A local date and time as the zone database takes it.
struct LocalMoment {
  std::int64_t day = 0;     // days since 1970-01-01
  std::int64_t second = 0;  // whole seconds since that day's midnight, 0..86399
  double seconds = 0;       // the exact local time: seconds since 1970-01-01 00:00 local
  bool held = false;        // the typed moment lay beyond kMaxLocalSeconds, or was no number
};

// The moment of the typed date and local time (OO.MM(SS/6)); a moment beyond kMaxLocalSeconds,
// or not a number, is held at the nearest end (0 for not a number).
LocalMoment TypedMoment(const astrocore::ChartInput& typed);

// A local time in seconds since 1970 split into day and second, held within
// kMaxLocalSeconds the same way.
LocalMoment MomentAt(double localSeconds);

// A date on the charts' calendar.
struct CalendarDate {
  std::int64_t day = 1;
  int month = 1;
  std::int64_t year = 1970;
};

// The date of a day counted from 1970-01-01: the inverse of astrocore::DayNumber.
CalendarDate DateOfDay(std::int64_t day);

}  // namespace chartplace
