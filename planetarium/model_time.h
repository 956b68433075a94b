// The model time of the planetarium: days since 1 February 1997 at 08:00 local time, taken
// from the computer's clock or stepped by keys, and the moment the clock line shows for it.
#pragma once

#include "planetarium/gregorian_day_count.h"

namespace planetarium {

// The local date and time of day as the computer's clock gives it.
struct ClockReading {
  CalendarDate date;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// What the clock line shows for a model time: the date, its weekday (0 Sunday .. 6 Saturday)
// and the time of day in whole seconds (0 .. 86399).
struct DisplayedMoment {
  long long dayCount = 0;
  CalendarDate date;
  int weekday = 0;
  int secondOfDay = 0;
};

// The day count of the epoch date, 1 February 1997.
long long EpochDayCount();

ClockReading ReadLocalClock();
double ModelTimeOfClock(const ClockReading& clock);
double ModelTimeNow();

DisplayedMoment DisplayedMomentOf(double modelTime);

}  // namespace planetarium
