// The options both chart programs take, natalchart and chartanim, as rows of their option
// tables: each is named and read here once, for any options record with the fields the row
// keeps it in (chartSource, zoneDifference, zoneName, placeQuery, findPlace, houseAndZodiac).
// Zone names and places are looked up by the programs' check of the whole line.
#pragma once

#include <string>
#include <string_view>

#include "astrocore/chart_source.h"
#include "cmdline/house_zodiac_options.h"
#include "cmdline/option_table.h"
#include "cmdline/zone_option.h"

namespace cmdline {

// --precise: the chart from the ephemeris library instead of the mean orbits.
template <typename Options>
inline constexpr OptionRow<Options> kPreciseOption{
    .name = "precise", .take = SetTo<&Options::chartSource, astrocore::ChartSource::kEphemeris>};

// --utc-offset=H: the zone in hours east of Greenwich, kept as the charts' zone difference.
template <typename Options>
inline constexpr OptionRow<Options> kUtcOffsetOption{.name = "utc-offset",
                                                     .value = OptionValueKind::kText,
                                                     .take = TakeZone<&Options::zoneDifference>};

// A value that must not be empty, kept as typed in `kept`; `wanted` says what the option wants.
inline bool TakeName(std::string_view value, std::string& kept, std::string& problem,
                     std::string_view wanted) {
  if (value.empty()) {
    problem = std::string(wanted);
    return false;
  }
  kept = std::string(value);
  return true;
}

template <auto field>
bool TakeZoneName(std::string_view value, typename MemberOwner<decltype(field)>::Type& options,
                  std::string& problem) {
  return TakeName(value, options.*field, problem,
                  "wants a zone name such as Europe/Bucharest, or auto");
}

template <auto field>
bool TakePlaceName(std::string_view value, typename MemberOwner<decltype(field)>::Type& options,
                   std::string& problem) {
  return TakeName(value, options.*field, problem,
                  "wants a place name such as Bucuresti or 'Paris, FR'");
}

// --tz=ZONE: the legal time of an IANA zone (Europe/Bucharest) at the chart's moment, or with
// auto that of the atlas place nearest to the chart.
template <typename Options>
inline constexpr OptionRow<Options> kTzOption{
    .name = "tz", .value = OptionValueKind::kText, .take = TakeZoneName<&Options::zoneName>};

// --place=NAME: the chart's coordinates and zone from the atlas instead of the questions.
template <typename Options>
inline constexpr OptionRow<Options> kPlaceOption{
    .name = "place", .value = OptionValueKind::kText, .take = TakePlaceName<&Options::placeQuery>};

// --find-place=TEXT: only list the atlas places of that name.
template <typename Options>
inline constexpr OptionRow<Options> kFindPlaceOption{.name = "find-place",
                                                     .value = OptionValueKind::kText,
                                                     .take = TakePlaceName<&Options::findPlace>};

// --houses=SYSTEM: the cusps of another house system.
template <typename Options>
inline constexpr OptionRow<Options> kHousesOption{.name = "houses",
                                                  .value = OptionValueKind::kText,
                                                  .take = TakeHouses<&Options::houseAndZodiac>};

// --sidereal=AYANAMSA: every longitude in a sidereal zodiac.
template <typename Options>
inline constexpr OptionRow<Options> kSiderealOption{.name = "sidereal",
                                                    .value = OptionValueKind::kText,
                                                    .take = TakeSidereal<&Options::houseAndZodiac>};

}  // namespace cmdline
