// The rule a zone's data file gives for every instant after its last listed change, written
// as a POSIX TZ string ("EST5EDT,M3.2.0,M11.1.0", "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zones {

inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

// When in a year a rule changes the clocks.
struct RuleDate {
  enum class Kind {
    kJulianDay,     // "Jn": day 1..365 of the year, 29 February never counted
    kZeroBasedDay,  // "n": day 0..365 of the year, 29 February counted
    kMonthWeekDay,  // "Mm.w.d": weekday d (0 Sunday) of week w (5 the last) of month m
  };
  Kind kind = Kind::kMonthWeekDay;
  int day = 0;      // kJulianDay, kZeroBasedDay
  int month = 1;    // kMonthWeekDay: 1..12
  int week = 1;     // kMonthWeekDay: 1..5
  int weekday = 0;  // kMonthWeekDay: 0..6
  // The local time of the change, in the time in force before it: 02:00 unless given; may
  // be negative or beyond a day (-167 to 167 hours).
  int seconds = 2 * kSecondsPerHour;
};

struct PosixRule {
  std::string standardName;
  int standardOffset = 0;  // seconds east of Greenwich
  bool hasDaylight = false;
  std::string daylightName;
  int daylightOffset = 0;  // seconds east of Greenwich
  RuleDate daylightStart;  // when the daylight offset begins
  RuleDate daylightEnd;    // when the standard offset comes back
};

// Parses a POSIX TZ string; nothing when it is malformed, or names daylight time without
// saying when it begins and ends.
std::optional<PosixRule> ParsePosixRule(std::string_view text);

// The offset a rule gives at an instant.
struct RuleOffset {
  int seconds = 0;  // east of Greenwich
  std::string_view abbreviation;
  bool daylight = false;
};
RuleOffset RuleOffsetAt(const PosixRule& rule, std::int64_t unixSeconds);

// The instant (seconds since 1970-01-01 UT) of the rule's last change at or before
// `unixSeconds`; nothing for a rule without daylight time.
std::optional<std::int64_t> LastChangeAt(const PosixRule& rule, std::int64_t unixSeconds);

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);

}  // namespace zones
