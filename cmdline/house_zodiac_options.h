// The house system and the zodiac the chart programs draw with, as the command line gives
// them (--houses=SYSTEM, --sidereal=AYANAMSA), and the note a chart whose system has no
// answer at its latitude gets on standard error.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "astrocore/chart.h"
#include "astrocore/chart_source.h"
#include "cmdline/option_table.h"

namespace cmdline {

// --houses' value, a system's word or the ephemeris library's one-letter code, kept in
// `houses`; false for anything else, with `problem` naming some of the words.
bool TakeHouseSystem(std::string_view value, std::optional<astrocore::HouseSystem>& houses,
                     std::string& problem);

// --sidereal's value, an ayanamsa's word, kept in `sidereal`; false for anything else, with
// `problem` naming some of the words.
bool TakeAyanamsa(std::string_view value, std::optional<astrocore::Ayanamsa>& sidereal,
                  std::string& problem);

// TakeHouseSystem and TakeAyanamsa as an option table's takes, into the record's
// astrocore::ChartOptions member `chart`: TakeHouses<&NatalOptions::houseAndZodiac>.
template <auto chart>
bool TakeHouses(std::string_view value, typename MemberOwner<decltype(chart)>::Type& options,
                std::string& problem) {
  return TakeHouseSystem(value, (options.*chart).houses, problem);
}
template <auto chart>
bool TakeSidereal(std::string_view value, typename MemberOwner<decltype(chart)>::Type& options,
                  std::string& problem) {
  return TakeAyanamsa(value, (options.*chart).sidereal, problem);
}

// The lines --help gives the two options, each ending in a line end: every house system's
// word and every ayanamsa's, wrapped at kHelpWidth.
std::string HouseAndZodiacHelp();

// A sidereal chart asks the ephemeris library even from the mean orbits: its search path is
// set up here, as a --precise run's is. Call before any thread starts; nothing without
// --sidereal.
void PrepareChartOptions(const astrocore::ChartOptions& options);

// "Koch houses have no answer at latitude 70.00 degrees north; the chart uses Porphyry
// houses" when the chart's system asked for fell back; empty otherwise.
std::string HouseFallBackText(const astrocore::ChartRecord& chart);

// "<program>: note: " and HouseFallBackText on one line of `err` when the chart's system
// asked for fell back; nothing otherwise.
void ReportHouseFallBack(std::FILE* err, std::string_view program,
                         const astrocore::ChartRecord& chart);

}  // namespace cmdline
