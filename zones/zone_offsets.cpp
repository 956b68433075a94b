// Zone offsets from the system's time-zone database, read through the date/tz library; the
// rule for the years after a zone's last listed change comes from its data file's footer.
#include "zones/zone_offsets.h"

#include <date/tz.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>

#include "zones/posix_rule.h"

namespace zones {

namespace {

using std::chrono::seconds;

// Where Debian's tzdata keeps the compiled zones the library reads.
constexpr const char* kZoneInfoFolder = "/usr/share/zoneinfo/";
// The abbreviation the database gives a zone's local mean time.
constexpr std::string_view kLocalMeanTimeAbbreviation = "LMT";
// Local days are kept within some ten thousand years, far beyond any chart, so that no
// count of seconds can overflow.
constexpr std::int64_t kMaxLocalDay = 4'000'000;
// The footer of a data file is a line after the data; no rule is longer than this.
constexpr long kFooterReadLength = 256;

const date::time_zone* FindZone(std::string_view zone, ZoneStatus& status) {
  try {
    date::get_tzdb();
  } catch (const std::exception&) {
    status = ZoneStatus::kNoDatabase;
    return nullptr;
  }
  try {
    status = ZoneStatus::kOk;
    return date::locate_zone(zone);
  } catch (const std::exception&) {
    status = ZoneStatus::kUnknownZone;
    return nullptr;
  }
}

// The POSIX rule on the last line of the zone's data file, when it has daylight time. The
// library answers up to the file's last listed change and repeats that change's offset
// after it; the footer says what the clocks do from then on.
std::optional<PosixRule> ReadFutureRule(const date::time_zone& zone) {
  const std::string path = kZoneInfoFolder + zone.name();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return {};
  std::string tail(static_cast<std::size_t>(kFooterReadLength), '\0');
  std::size_t got = 0;
  if (std::fseek(file, -kFooterReadLength, SEEK_END) != 0) std::fseek(file, 0, SEEK_SET);
  got = std::fread(tail.data(), 1, tail.size(), file);
  std::fclose(file);
  tail.resize(got);
  // "...\n<rule>\n" at the very end.
  if (tail.size() < 2 || tail.back() != '\n') return {};
  const std::size_t start = tail.rfind('\n', tail.size() - 2);
  if (start == std::string::npos) return {};
  std::optional<PosixRule> rule =
      ParsePosixRule(std::string_view(tail).substr(start + 1, tail.size() - start - 2));
  if (!rule || !rule->hasDaylight) return {};
  return rule;
}

// ReadFutureRule once for each zone of the run, as the library reads each zone's changes
// once: a batch of charts asks for the same zones again and again (for most of the world's
// zones every date after their last listed change), and the files do not change meanwhile.
const std::optional<PosixRule>& FutureRule(const date::time_zone& zone) {
  static std::shared_mutex mutex;
  // A map's elements stay where they are, so a reference outlives the lock.
  static std::map<const date::time_zone*, std::optional<PosixRule>> known;
  {
    std::shared_lock lock(mutex);
    if (const auto found = known.find(&zone); found != known.end()) return found->second;
  }
  std::optional<PosixRule> rule = ReadFutureRule(zone);
  std::unique_lock lock(mutex);
  return known.try_emplace(&zone, std::move(rule)).first->second;
}

ZoneOffset FromInfo(const date::sys_info& info) {
  ZoneOffset offset;
  offset.seconds = static_cast<int>(info.offset.count());
  offset.abbreviation = info.abbrev;
  offset.daylight = info.save.count() != 0;
  offset.localMeanTime = info.abbrev == kLocalMeanTimeAbbreviation;
  return offset;
}

ZoneOffset FromRule(const RuleOffset& rule) {
  ZoneOffset offset;
  offset.seconds = rule.seconds;
  offset.abbreviation = std::string(rule.abbreviation);
  offset.daylight = rule.daylight;
  return offset;
}

// The library marks the last listed offset as lasting to the end of its calendar (year
// 32767); every real change lies long before this.
constexpr std::int64_t kNoLaterChange = 900'000'000'000;  // seconds, about year 30500

bool IsLastInfo(const date::sys_info& info) {
  return info.end.time_since_epoch().count() >= kNoLaterChange;
}

// A local time read against a rule: each offset is a reading when the rule gives that same
// offset at the instant it names.
LocalTimeReading ReadByRule(const PosixRule& rule, std::int64_t localSeconds) {
  const std::int64_t asStandard = localSeconds - rule.standardOffset;
  const std::int64_t asDaylight = localSeconds - rule.daylightOffset;
  const bool standardHolds = !RuleOffsetAt(rule, asStandard).daylight;
  const bool daylightHolds = RuleOffsetAt(rule, asDaylight).daylight;
  const std::int64_t earlier = std::min(asStandard, asDaylight);
  const std::int64_t later = std::max(asStandard, asDaylight);
  LocalTimeReading reading;
  reading.first = FromRule(RuleOffsetAt(rule, earlier));
  reading.second = FromRule(RuleOffsetAt(rule, later));
  if (standardHolds == daylightHolds) {
    reading.kind = standardHolds ? LocalTimeKind::kRepeated : LocalTimeKind::kSkipped;
    reading.changeAt = LastChangeAt(rule, later).value_or(later);
  } else {
    reading.first = FromRule(RuleOffsetAt(rule, standardHolds ? asStandard : asDaylight));
    reading.second = reading.first;
  }
  return reading;
}

}  // namespace

bool IsKnownZone(std::string_view zone) {
  ZoneStatus status = ZoneStatus::kOk;
  return FindZone(zone, status) != nullptr;
}

LocalTimeReading ReadLocalTime(std::string_view zone, std::int64_t localDay,
                               std::int64_t secondOfDay) {
  LocalTimeReading reading;
  const date::time_zone* tz = FindZone(zone, reading.status);
  if (tz == nullptr) return reading;
  localDay = std::clamp(localDay, -kMaxLocalDay, kMaxLocalDay);
  secondOfDay = std::clamp<std::int64_t>(secondOfDay, -kSecondsPerDay * 366, kSecondsPerDay * 366);
  const std::int64_t localSeconds = localDay * kSecondsPerDay + secondOfDay;
  const date::local_info info = tz->get_info(date::local_seconds(seconds(localSeconds)));
  const bool beyondList =
      IsLastInfo(info.result == date::local_info::unique ? info.first : info.second);
  if (beyondList) {
    if (const std::optional<PosixRule>& rule = FutureRule(*tz)) {
      return ReadByRule(*rule, localSeconds);
    }
  }
  reading.first = FromInfo(info.first);
  switch (info.result) {
    case date::local_info::unique:
      reading.second = reading.first;
      break;
    case date::local_info::nonexistent:
      reading.kind = LocalTimeKind::kSkipped;
      reading.second = FromInfo(info.second);
      reading.changeAt = info.second.begin.time_since_epoch().count();
      break;
    case date::local_info::ambiguous:
      reading.kind = LocalTimeKind::kRepeated;
      reading.second = FromInfo(info.second);
      reading.changeAt = info.second.begin.time_since_epoch().count();
      break;
  }
  return reading;
}

ZoneOffset OffsetAtInstant(std::string_view zone, std::int64_t unixSeconds, ZoneStatus& status) {
  const date::time_zone* tz = FindZone(zone, status);
  if (tz == nullptr) return {};
  const date::sys_info info = tz->get_info(date::sys_seconds(seconds(unixSeconds)));
  if (IsLastInfo(info)) {
    if (const std::optional<PosixRule>& rule = FutureRule(*tz)) {
      return FromRule(RuleOffsetAt(*rule, unixSeconds));
    }
  }
  return FromInfo(info);
}

std::string UtcOffsetText(int seconds) {
  const char sign = seconds < 0 ? '-' : '+';
  const int magnitude = seconds < 0 ? -seconds : seconds;
  char text[16];
  const int h = magnitude / kSecondsPerHour;
  const int m = magnitude / 60 % 60;
  const int s = magnitude % 60;
  if (s != 0) {
    std::snprintf(text, sizeof text, "%c%02d:%02d:%02d", sign, h, m, s);
  } else {
    std::snprintf(text, sizeof text, "%c%02d:%02d", sign, h, m);
  }
  return text;
}

}  // namespace zones
