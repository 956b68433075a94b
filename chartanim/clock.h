// The animation clock: the chart input of the next frame, the minutes past its whole hour
// and the step per key, with the calendar roll-over that moves it forward.
#pragma once

#include "astrocore/chart.h"

namespace chartanim {

// The universal time is the local time minus two hours, wherever the place, unless
// --utc-offset gives the zone.
inline constexpr double kZoneDifference = -2;

struct AnimationClock {
  astrocore::ChartInput input;  // localTime holds the whole clock hour only
  double minutes = 0;           // minutes past that hour; no lower bound
  double stepMinutes = 0;       // added at every advance, any real value
};

// The clock for the typed answers, whose localTime is the time in the dot notation
// OO.MM(SS/6): its whole part becomes the clock hour, its decimals times 100 the minutes.
// The zone is kZoneDifference; --utc-offset replaces it afterwards.
AnimationClock StartClock(const astrocore::ChartInput& typed, double stepMinutes);

// Whether the clock's year, by its whole part, is a Gregorian leap year; false for a year
// that is not finite.
bool IsClockLeapYear(double year);
// The days of the clock's month, by the calendar's month lengths where the month's whole part
// is 1..12. Any other month (or one that is not a number) counts 31 days, so such a month
// never cuts a typed day short and never reads outside the table. Only the month 2 itself
// gains the leap day: 2.5 keeps the 28 of February's whole part.
double ClockMonthLength(double month, double year);

// Adds the step to the minutes and carries whole hours into the clock hour, whole days
// into the date. A zero or negative step never changes the hour or the date.
void AdvanceClock(AnimationClock& clock);

}  // namespace chartanim
