// Where a chart's positions come from, and what asking for a chart gives: the chart, or why
// there is none, in one line the programs can print.
#pragma once

#include <optional>
#include <string>

#include "astrocore/chart.h"

namespace astrocore {

enum class ChartSource {
  kMeanOrbits,  // ComputeChart: mean orbital elements and a short lunar series
  kEphemeris,   // ComputePreciseChart: the ephemeris library, within its range of dates
};

// Whether there is a chart, and if not, why.
enum class ChartStatus {
  kMade,
  kDateOutOfRange,    // beyond the ephemeris (kPreciseFirstDay to kPreciseLastDay)
  kPlaceOffTheGlobe,  // a latitude beyond 90 degrees or a longitude that is not a number
  kNoPositions,       // the library gave no position for a body
  kNoHouses,          // the library gave no houses for the place and date
  kNoAyanamsa,        // the library gave no ayanamsa for the date
};

// What a chart is drawn with besides its source; the defaults are the programs' own chart.
struct ChartOptions {
  std::optional<HouseSystem> houses;  // empty: the source's own Placidus cusps
  std::optional<Ayanamsa> sidereal;   // empty: the tropical zodiac
};

struct ChartResult {
  ChartStatus status = ChartStatus::kMade;
  ChartRecord chart;    // the chart when made
  std::string message;  // why there is none, one line without the program name; empty when made
};

// True when the result holds a chart.
inline bool IsMade(const ChartResult& result) {
  return result.status == ChartStatus::kMade;
}

// The chart from `source`: from the mean orbits there is always one, from the ephemeris only
// within its range (see ComputePreciseChart). With a house system (UseHouseSystem) the place
// must lie on the globe; with a sidereal zodiac (CountSidereal) the date must have an
// ayanamsa.
ChartResult ComputeChosenChart(const ChartInput& input, ChartSource source,
                               const ChartOptions& options = {});

}  // namespace astrocore
