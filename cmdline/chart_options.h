// The options both chart programs take, natalchart and chartanim, as rows of their option
// tables: each is named and read here once, for any options record with the fields the row
// keeps it in (chartSource, zoneDifference, houseAndZodiac).
#pragma once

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
