// The chart from the source a program was asked for; see chart_source.h.
#include "astrocore/chart_source.h"

#include "astrocore/precise_chart.h"

namespace astrocore {

ChartResult ComputeChosenChart(const ChartInput& input, ChartSource source) {
  if (source == ChartSource::kEphemeris) return ComputePreciseChart(input);
  return {.status = ChartStatus::kMade, .chart = ComputeChart(input), .message = {}};
}

}  // namespace astrocore
