// Checking the place and zone options against each other, the zone database and the atlas.
#include "chartplace/option_checks.h"

#include <string>

#include "atlas/atlas.h"
#include "chartplace/chart_zone.h"
#include "cmdline/cmdline.h"
#include "textcore/escaped_bytes.h"
#include "zones/zone_offsets.h"

namespace chartplace {

namespace {

// What cannot be read ends with 1, unlike a wrong option, which ends with cmdline::kExitUsage.
constexpr int kExitFailure = 1;

// The usage error line goes out through cmdline; no place is returned.
PlaceZoneCheck Refuse(std::FILE* err, std::string_view program, std::string_view problem) {
  cmdline::ReportUsageError(err, program, problem);
  PlaceZoneCheck check;
  check.status = cmdline::kExitUsage;
  return check;
}

// "<program>: <problem>" for what cannot be read: a failure, not a wrong option.
PlaceZoneCheck Fail(std::FILE* err, std::string_view program, std::string_view problem) {
  // Control bytes in a zone name or atlas text are escaped before they reach the terminal.
  const std::string line = textcore::EscapeBytes(problem, textcore::KeptBytes::kAllButControls);
  std::fprintf(err, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), line.c_str());
  std::fflush(err);
  PlaceZoneCheck check;
  check.status = kExitFailure;
  return check;
}

}  // namespace

PlaceZoneCheck CheckPlaceAndZone(const PlaceZoneOptions& given, std::string_view program,
                                 std::FILE* err) {
  // --find-place only lists places, so no other option is checked.
  if (given.listing) return {};
  const bool zoneNamed = !given.zoneName.empty() && given.zoneName != kAutoZone;
  // --tz=auto counts here too: any --tz contradicts --utc-offset.
  if (!given.zoneName.empty() && given.utcOffsetGiven) {
    return Refuse(err, program, "--tz and --utc-offset both give the zone: give one of them");
  }
  if (zoneNamed) {
    // Reading an arbitrary moment serves only to learn the status: an unknown name is a wrong
    // option, a missing database a failure.
    switch (zones::ReadLocalTime(given.zoneName, 0, 0).status) {
      case zones::ZoneStatus::kOk:
        break;
      case zones::ZoneStatus::kUnknownZone:
        return Refuse(err, program,
                      "--tz names no zone of the time-zone database: '" +
                          std::string(given.zoneName) +
                          "' (a name such as Europe/Bucharest, or auto)");
      case zones::ZoneStatus::kNoDatabase:
        return Fail(err, program, "the time-zone database could not be read (package tzdata)");
    }
  }
  // Only --place and --tz=auto need the atlas.
  if (given.placeQuery.empty() && given.zoneName != kAutoZone) return {};

  // Both need the atlas; a missing one is said now rather than after the questions.
  const atlas::Atlas atlas = atlas::LoadAtlas();
  if (atlas.status != atlas::AtlasStatus::kOk) return Fail(err, program, atlas.problem);
  if (given.placeQuery.empty()) return {};
  PlaceLookup lookup = LookUpPlace(atlas, given.placeQuery);
  // A lookup's usage status is a wrong --place and is refused; any other nonzero status is a
  // failure.
  if (lookup.status == cmdline::kExitUsage) return Refuse(err, program, lookup.problem);
  if (lookup.status != 0) return Fail(err, program, lookup.problem);
  PlaceZoneCheck check;
  check.place = std::move(lookup.chosen);
  return check;
}

}  // namespace chartplace
