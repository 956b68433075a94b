// The model time from the computer's clock (days since 1 February 1997 at 08:00) and the
// date and second of the day it shows as.
#include "planetarium/model_time.h"

#include <cmath>
#include <ctime>

namespace planetarium {

namespace {

constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;

}  // namespace

long long EpochDayCount() {
  return DayCount(1997, 2, 1);
}

ClockReading ReadLocalClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return ClockReading{CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                      local.tm_hour, local.tm_min, local.tm_sec};
}

double ModelTimeOfClock(const ClockReading& clock) {
  const long long days =
      DayCount(clock.date.year, clock.date.month, clock.date.day) - EpochDayCount();
  return static_cast<double>(days) +
         (clock.hour + (clock.minute + clock.second / 60.0) / 60.0) / 24.0 - 1.0 / 3.0;
}

double ModelTimeNow() {
  return ModelTimeOfClock(ReadLocalClock());
}

DisplayedMoment DisplayedMomentOf(double modelTime) {
  const long long epoch = EpochDayCount();
  const long long firstDay = DayCount(kFirstDisplayedYear, 1, 1);
  const long long lastDay = DayCount(kLastDisplayedYear, 12, 31);
  // Days since midnight of the epoch date, held within the displayed years before it is
  // turned into a whole day count.
  const double first = static_cast<double>(firstDay - epoch);
  const double last =
      static_cast<double>(lastDay - epoch) + (kSecondsPerDay - 1.0) / kSecondsPerDay;
  double u = modelTime + 1.0 / 3.0;
  if (!(u >= first)) u = first;
  if (u > last) u = last;

  const double whole = std::floor(u);
  const double f = u - whole;
  long long dayCount = static_cast<long long>(whole) + epoch;
  int second = static_cast<int>(std::nearbyint(f * kSecondsPerDay));
  // A time less than half a second before midnight belongs to the next day's midnight,
  // not to a second 86400 of this day.
  if (second == static_cast<int>(kSecondsPerDay)) {
    if (dayCount < lastDay) {
      second = 0;
      ++dayCount;
    } else {
      second = static_cast<int>(kSecondsPerDay) - 1;
    }
  }
  return DisplayedMoment{dayCount, DateOfDayCount(dayCount), WeekdayOf(dayCount), second};
}

}  // namespace planetarium
