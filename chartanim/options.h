// The animated chart program's command line.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "astrocore/chart_source.h"
#include "chartplace/place_option.h"
#include "cmdline/option_table.h"

namespace chartanim {

inline constexpr std::string_view kProgramName = "chartanim";

struct AnimationOptions {
  // Every frame's chart from the mean orbits, or from the ephemeris with --precise.
  astrocore::ChartSource chartSource = astrocore::ChartSource::kMeanOrbits;
  // The clock's zone difference (hours added to local time) from --utc-offset; without it
  // (and without a zone or place below) the fixed zone.
  std::optional<double> zoneDifference;
  std::string zoneName;                          // --tz: an IANA zone or "auto"; empty: none
  std::string placeQuery;                        // --place as typed; empty: none
  std::optional<chartplace::ChosenPlace> place;  // --place found in the atlas
  std::string findPlace;                         // --find-place: only list these places
  // The house system (--houses) and the zodiac (--sidereal); by default the source's own
  // Placidus cusps in the tropical zodiac.
  astrocore::ChartOptions houseAndZodiac;
  // --natal: a chart saved as JSON, fixed inside while every frame's bodies move round it.
  std::optional<astrocore::ChartRecord> natal;
};

// Reads the command line: the options to run with, or the status to end with at once
// (--help, --version, or one line on `err` about a wrong option or value).
cmdline::CommandLine<AnimationOptions> ReadAnimationOptions(int argc, char* const argv[],
                                                            std::FILE* out, std::FILE* err);

}  // namespace chartanim
