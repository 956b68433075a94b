// The legal offset of a local date and time in an IANA time zone (Europe/Bucharest,
// America/New_York), from the system's time-zone database.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zones {

enum class ZoneStatus {
  kOk,
  kUnknownZone,  // no zone of that name in the database
  kNoDatabase,   // the database could not be read
};

// How a local date and time stands against the zone's clock changes.
enum class LocalTimeKind {
  kUnique,    // it happened once
  kSkipped,   // the clocks jumped over it (spring forward)
  kRepeated,  // it happened twice (fall back)
};

struct ZoneOffset {
  int seconds = 0;           // east of Greenwich
  std::string abbreviation;  // "EEST", "LMT", "+0545"
  bool daylight = false;     // summer (daylight-saving) time
  // The zone's local mean time, before it kept a standard time: the mean time of the
  // zone's reference city, which a chart replaces with its own place's.
  bool localMeanTime = false;
};

struct LocalTimeReading {
  ZoneStatus status = ZoneStatus::kOk;
  LocalTimeKind kind = LocalTimeKind::kUnique;
  // kUnique: the offset in force. kRepeated: the first reading, which happened earlier
  // (summer time when clocks go back). kSkipped: the offset before the gap.
  ZoneOffset first;
  // kRepeated: the second reading. kSkipped: the offset after the gap. kUnique: as first.
  ZoneOffset second;
  // kSkipped and kRepeated: the instant of the clock change (seconds since 1970-01-01 UT), so
  // that the clocks went from changeAt + first.seconds to changeAt + second.seconds local time.
  std::int64_t changeAt = 0;
};

// Whether the database knows a zone of that name.
bool IsKnownZone(std::string_view zone);

// The zone's offset at a local date and time: `localDay` counts days from 1970-01-01 on the
// proleptic Gregorian calendar, `secondOfDay` the seconds since that day's midnight (it may
// lie beyond one day). Instants after the zone's last listed change follow the rule its data
// file gives for the future.
LocalTimeReading ReadLocalTime(std::string_view zone, std::int64_t localDay,
                               std::int64_t secondOfDay);

// The zone's offset at an instant (seconds since 1970-01-01 UT).
ZoneOffset OffsetAtInstant(std::string_view zone, std::int64_t unixSeconds, ZoneStatus& status);

// "+03:00", "-05:00", "+05:45", "+01:44:24": hours and minutes east of Greenwich, and the
// seconds when there are any.
std::string UtcOffsetText(int seconds);

}  // namespace zones
