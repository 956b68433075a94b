// The chart from the source a program was asked for, drawn as its options say; see
// chart_source.h.
#include "astrocore/chart_source.h"

#include <utility>

#include "astrocore/chart_variants.h"
#include "astrocore/precise_chart.h"

namespace astrocore {

namespace {

// A failed result carries only the status and its one-line message; the chart stays a default
// ChartRecord.
ChartResult NoChart(ChartStatus status, std::string message) {
  ChartResult result;
  result.status = status;
  result.message = std::move(message);
  return result;
}

}  // namespace

ChartResult ComputeChosenChart(const ChartInput& input, ChartSource source,
                               const ChartOptions& options) {
  // The mean orbits always give a chart, so that branch is wrapped as made; the ephemeris branch
  // returns its own status.
  ChartResult result =
      source == ChartSource::kEphemeris
          ? ComputePreciseChart(input)
          : ChartResult{.status = ChartStatus::kMade, .chart = ComputeChart(input), .message = {}};
  if (!IsMade(result)) return result;
  // Houses come before the sidereal shift: CountSidereal reads chart.houses.used, set here, to
  // redraw sign-tied equal cusps.
  if (options.houses) {
    const HouseCuspStatus houses = UseHouseSystem(*options.houses, result.chart);
    // A latitude beyond a pole gets its own status; every other failure counts as no houses.
    if (houses == HouseCuspStatus::kLatitudeBeyondPole) {
      return NoChart(ChartStatus::kPlaceOffTheGlobe,
                     "place outside the globe (latitude beyond 90 degrees)");
    }
    if (houses != HouseCuspStatus::kMade) {
      return NoChart(ChartStatus::kNoHouses, "no houses for this place and date");
    }
  }
  std::string error;
  // The library's reason is kept in parentheses in the message.
  if (options.sidereal && !CountSidereal(*options.sidereal, result.chart, error)) {
    return NoChart(ChartStatus::kNoAyanamsa, "no sidereal zodiac for this date (" + error + ")");
  }
  return result;
}

}  // namespace astrocore
