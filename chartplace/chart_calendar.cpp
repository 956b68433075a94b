// Local days and seconds of the typed date and time, and the charts' calendar date of a day.
#include "chartplace/chart_calendar.h"

#include <algorithm>
#include <cmath>

#include "astrocore/angles.h"
#include "astrocore/chart_time.h"

namespace chartplace {

namespace {

// The day number of 15 October 1582, the first Gregorian day.
constexpr std::int64_t kFirstGregorianDayNumber = 2299161;

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

LocalMoment MomentAt(double localSeconds) {
  LocalMoment moment;
  moment.held = !(std::fabs(localSeconds) <= kMaxLocalSeconds);
  if (std::isnan(localSeconds)) localSeconds = 0;
  localSeconds = std::clamp(localSeconds, -kMaxLocalSeconds, kMaxLocalSeconds);
  moment.seconds = localSeconds;
  const double day = std::floor(localSeconds / kSecondsPerDay);
  moment.day = static_cast<std::int64_t>(day);
  moment.second = std::llround(localSeconds - day * kSecondsPerDay);
  if (moment.second >= kSecondsPerDay) {  // a time within half a second of midnight
    moment.second -= kSecondsPerDay;
    ++moment.day;
  }
  return moment;
}

LocalMoment TypedMoment(const astrocore::ChartInput& typed) {
  const double dayNumber = astrocore::DayNumber(typed.day, typed.month, typed.year);
  const double hours = astrocore::DotMinutesToDecimal(typed.localTime);
  return MomentAt((dayNumber - kDayNumberOf1970) * kSecondsPerDay + hours * 3600);
}

CalendarDate DateOfDay(std::int64_t day) {
  // Day numbers to dates in whole numbers, the Julian calendar's four-year cycles after the
  // Gregorian correction where it applies.
  const std::int64_t j = day + static_cast<std::int64_t>(kDayNumberOf1970);
  std::int64_t f = j + 1401;
  if (j >= kFirstGregorianDayNumber) {
    f += FloorDivide(FloorDivide(4 * j + 274277, 146097) * 3, 4) - 38;
  }
  const std::int64_t e = 4 * f + 3;
  const std::int64_t g = (e - FloorDivide(e, 1461) * 1461) / 4;
  const std::int64_t h = 5 * g + 2;
  CalendarDate date;
  date.day = (h % 153) / 5 + 1;
  date.month = static_cast<int>((h / 153 + 2) % 12 + 1);
  date.year = FloorDivide(e, 1461) - 4716 + (12 + 2 - date.month) / 12;
  return date;
}

}  // namespace chartplace
