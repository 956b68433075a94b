// The natal chart program's command line.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "astrocore/chart_source.h"

namespace natalchart {

inline constexpr std::string_view kProgramName = "natalchart";

struct NatalOptions {
  // Positions, angles and cusps from the mean orbits, or from the ephemeris with --precise.
  astrocore::ChartSource chartSource = astrocore::ChartSource::kMeanOrbits;
  // Hours east of Greenwich, -14..14, from --utc-offset; without it the zone follows from
  // the longitude.
  std::optional<double> utcOffsetHours;
  std::string saveDir;  // where the screens and the report are written; empty: nowhere
};

// Reads the command line into `options`. True: run the program. False: end at once with
// `status` (--help, --version, or one line on `err` about a wrong option or value).
bool ReadNatalOptions(int argc, char* const argv[], NatalOptions& options, int& status,
                      std::FILE* out, std::FILE* err);

}  // namespace natalchart
