// The zone-following animation clock: an instant in universal time, read as local time in the
// zone at every frame.
#include "chartanim/zone_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "chartplace/chart_calendar.h"
#include "chartplace/chart_zone.h"
#include "chartplace/dot_notation.h"
#include "zones/zone_offsets.h"

namespace chartanim {

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerMinute = 60;

// A time in seconds held within the range the calendar counts (0 for not a number): a
// place's mean time far off the globe can carry it anywhere.
double HeldInRange(double seconds) {
  if (std::isnan(seconds)) return 0;
  return std::clamp(seconds, -chartplace::kMaxLocalSeconds, chartplace::kMaxLocalSeconds);
}

}  // namespace

ZoneClock StartZoneClock(const astrocore::ChartInput& typed, double stepMinutes, std::string zone,
                         double offsetSeconds) {
  ZoneClock clock;
  clock.zone = std::move(zone);
  clock.instant = HeldInRange(chartplace::TypedMoment(typed).seconds - offsetSeconds);
  clock.stepMinutes = stepMinutes;
  clock.placeLongitude = typed.placeLongitude;
  clock.placeLatitude = typed.placeLatitude;
  return clock;
}

astrocore::ChartInput ZoneFrameInput(const ZoneClock& clock) {
  zones::ZoneStatus status = zones::ZoneStatus::kOk;
  const zones::ZoneOffset offset = zones::OffsetAtInstant(
      clock.zone, static_cast<std::int64_t>(std::floor(clock.instant)), status);
  const chartplace::ChartOffset used = chartplace::ChartOffsetOf(offset, clock.placeLongitude);
  const double local = HeldInRange(clock.instant + used.seconds);
  const double day = std::floor(local / chartplace::kSecondsPerDay);
  const chartplace::CalendarDate date = chartplace::DateOfDay(static_cast<std::int64_t>(day));
  astrocore::ChartInput input;
  input.day = static_cast<double>(date.day);
  input.month = date.month;
  input.year = static_cast<double>(date.year);
  input.localTime =
      chartplace::DotFromDecimal((local - day * chartplace::kSecondsPerDay) / kSecondsPerHour);
  input.zoneDifference = used.zoneDifference;
  input.placeLongitude = clock.placeLongitude;
  input.placeLatitude = clock.placeLatitude;
  return input;
}

void AdvanceZoneClock(ZoneClock& clock) {
  const double next = clock.instant + clock.stepMinutes * kSecondsPerMinute;
  // The local time a frame shows is at most a day's offset away from the instant.
  if (!(std::fabs(next) <= chartplace::kMaxLocalSeconds - chartplace::kSecondsPerDay)) return;
  clock.instant = next;
}

}  // namespace chartanim
