// The place and zone options of the chart programs (--tz, --place, --find-place) checked
// once the whole command line is read, before any question: options that contradict each
// other, a zone the database does not know, a place the atlas does not have.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "chartplace/place_option.h"

namespace chartplace {

struct PlaceZoneOptions {
  bool utcOffsetGiven = false;
  std::string_view zoneName{};    // --tz
  std::string_view placeQuery{};  // --place
  bool listing = false;           // --find-place: the run only lists places
};

struct PlaceZoneCheck {
  int status = 0;  // 0 go on; else end with it (the line is written)
  std::optional<ChosenPlace> place{};
};

// Checks the options; a wrong one is one line on `err` and status 2 (or 1 when the atlas or
// the zone database cannot be read). --place is looked up here.
PlaceZoneCheck CheckPlaceAndZone(const PlaceZoneOptions& given, std::string_view program,
                                 std::FILE* err);

// CheckPlaceAndZone as ReadCommandLine's check of the whole line, for an options record
// with the fields zoneDifference, zoneName, placeQuery, findPlace and place.
template <typename Options>
int CheckPlaceAndZoneOptions(Options& options, std::string_view program, std::FILE* err) {
  PlaceZoneCheck check = CheckPlaceAndZone({.utcOffsetGiven = options.zoneDifference.has_value(),
                                            .zoneName = options.zoneName,
                                            .placeQuery = options.placeQuery,
                                            .listing = !options.findPlace.empty()},
                                           program, err);
  options.place = std::move(check.place);
  return check.status;
}

}  // namespace chartplace
