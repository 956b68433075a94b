// The aspect search that fills the grid: the distance of every pair of bodies tried against
// the thirteen aspects within the first body's orbs; and the search between two charts.
#include "astrocore/aspects.h"

#include <algorithm>
#include <cmath>

namespace astrocore {

void FindAspects(ChartRecord& chart) {
  auto& grid = chart.aspectGrid;
  for (auto& row : grid) row.fill(0);
  for (int j = 1; j <= kBodyCount; ++j) {
    const auto& orb = AspectOrb[j];
    for (int k = 1; k <= kBodyCount; ++k) {
      if (j == k) continue;
      double d = std::fabs(chart.bodyLongitude[k] - chart.bodyLongitude[j]);
      if (d > 180) d = std::fabs(d - 360);
      // Only [j][k] changes while the aspects are tried, so both entries live in locals.
      const int mirrored = grid[k][j];
      int found = 0;
      for (int a = 1; a <= kAspectCount; ++a) {
        if (AspectAngle[a] - orb[a] <= d && d <= AspectAngle[a] + orb[a]) found = a;
        // Already recorded the other way round: keep the pair listed once.
        if (found == mirrored) found = 0;
        if (found != 0) break;
      }
      grid[j][k] = found;
    }
  }
}

int CrossAspect(int outerBody, double outerLongitude, int innerBody, double innerLongitude) {
  double d = std::fabs(innerLongitude - outerLongitude);
  if (d > 180) d = std::fabs(d - 360);
  for (int a = 1; a <= kAspectCount; ++a) {
    const double orb = std::max(AspectOrb[outerBody][a], AspectOrb[innerBody][a]);
    if (AspectAngle[a] - orb <= d && d <= AspectAngle[a] + orb) return a;
  }
  return 0;
}

CrossAspectGrid FindCrossAspects(const ChartRecord& outer, const ChartRecord& inner) {
  CrossAspectGrid grid{};
  for (int o = 1; o <= kBodyCount; ++o) {
    for (int i = 1; i <= kBodyCount; ++i) {
      grid[o][i] = CrossAspect(o, outer.bodyLongitude[o], i, inner.bodyLongitude[i]);
    }
  }
  return grid;
}

}  // namespace astrocore
