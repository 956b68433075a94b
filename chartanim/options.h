// The animated chart program's command line.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

#include "astrocore/chart_source.h"

namespace chartanim {

inline constexpr std::string_view kProgramName = "chartanim";

struct AnimationOptions {
  // Every frame's chart from the mean orbits, or from the ephemeris with --precise.
  astrocore::ChartSource chartSource = astrocore::ChartSource::kMeanOrbits;
  // Hours east of Greenwich, -14..14, from --utc-offset; without it the fixed zone.
  std::optional<double> utcOffsetHours;
};

// Reads the command line into `options`. True: run the program. False: end at once with
// `status` (--help, --version, or one line on `err` about a wrong option or value).
bool ReadAnimationOptions(int argc, char* const argv[], AnimationOptions& options, int& status,
                          std::FILE* out, std::FILE* err);

}  // namespace chartanim
