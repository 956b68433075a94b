/*
 * Checks how aspects are found from body longitudes: FindAspects fills one chart's aspectGrid,
 * CrossAspect compares a body of one chart with a body of another, and FindCrossAspects builds the
 * whole grid for two charts. A cell holds an aspect number, with 0 for none, and row and column 0
 * stay unused. Within one chart each pair lands in one cell only, above or below the diagonal
 * depending on whose orb admits it.
 */
#include "astrocore/aspects.h"

#include <gtest/gtest.h>

namespace astrocore {
namespace {

// Every body far from the two under test, so only the pair's own entries matter.
ChartRecord PairChart(int j, double lonJ, int k, double lonK) {
  ChartRecord chart;
  chart.bodyLongitude.fill(0);
  chart.bodyLongitude[j] = lonJ;
  chart.bodyLongitude[k] = lonK;
  FindAspects(chart);
  return chart;
}

// The Sun and Venus cases give aspect 2 a window of 128 to 132, so 132.01 gives nothing. Mercury
// and Neptune, 8.15 apart, are admitted only by the higher body's orb and go below the diagonal.
TEST(FindAspects, RecordsEachPairOnceByTheOrbsThatAdmitIt) {
  struct {
    const char* what;
    int j;
    double lonJ;
    int k;
    double lonK;
    int upper;  // aspectGrid [j][k]
    int lower;  // aspectGrid [k][j]
  } const cases[] = {
      {"same longitude is a conjunction", kMidheaven, 100, kVertex, 100, 1, 0},
      {"angle plus orb still counts", kSun, 100, kVenus, 132, 2, 0},
      {"angle minus orb still counts", kSun, 100, kVenus, 128, 2, 0},
      {"just beyond the orb does not", kSun, 100, kVenus, 132.01, 0, 0},
      {"both orbs admit it: above only", kSun, 100, kMoon, 105, 1, 0},
      {"only the higher body's orb: below", kMercury, 100, kNeptune, 108.15, 0, 1},
      {"separation taken across 0", kSun, 350, kMoon, 5, 1, 0},
      {"opposition across 0", kMoon, 10, kSaturn, 185, 13, 0},
      {"nothing in range", kSun, 100, kMoon, 120, 0, 0},
  };
  for (const auto& c : cases) {
    const ChartRecord chart = PairChart(c.j, c.lonJ, c.k, c.lonK);
    EXPECT_EQ(chart.aspectGrid[c.j][c.k], c.upper) << c.what;
    EXPECT_EQ(chart.aspectGrid[c.k][c.j], c.lower) << c.what;
  }
}

// Every cell starts at 7, so any cell FindAspects leaves unset would show. Row 0, column 0 and the
// diagonal must end at 0.
TEST(FindAspects, StartsFromAnEmptyGridAndKeepsTheDiagonalEmpty) {
  ChartRecord chart;
  for (auto& row : chart.aspectGrid) row.fill(7);
  for (int body = 1; body <= kBodyCount; ++body) chart.bodyLongitude[body] = 23.5 * body;
  FindAspects(chart);
  for (int j = 0; j <= kBodyCount; ++j) {
    EXPECT_EQ(chart.aspectGrid[j][j], 0);
    EXPECT_EQ(chart.aspectGrid[0][j], 0);
    EXPECT_EQ(chart.aspectGrid[j][0], 0);
  }
}

// For a separation to fall in at most one band, each aspect's angle plus orb must lie below the
// next aspect's angle minus its orb.
TEST(AspectTables, BandsOfOneRowNeverOverlap) {
  for (int body = 1; body <= kBodyCount; ++body) {
    for (int a = 1; a < kAspectCount; ++a) {
      EXPECT_LT(AspectAngle[a] + AspectOrb[body][a], AspectAngle[a + 1] - AspectOrb[body][a + 1])
          << BodyName[body] << " " << AspectName[a];
    }
  }
}

// Between two charts a pair's window is the larger of the two bodies' orbs, whichever chart
// each body is of.
TEST(CrossAspect, TakesTheLargerOfTheTwoBodiesOrbs) {
  struct {
    const char* what;
    int outer;
    double outerLon;
    int inner;
    double innerLon;
    int aspect;
  } const cases[] = {
      {"the same longitude", kVertex, 200, kVertex, 200, 1},
      {"the Sun's 17 degrees for the Moon", kMoon, 100, kSun, 116.9, 1},
      {"the Sun's orb from the outer chart too", kSun, 100, kMoon, 116.9, 1},
      {"beyond both orbs", kMoon, 100, kSun, 117.1, 0},
      {"two small orbs stay small", kVertex, 100, kLunarNode, 101.5, 0},
      {"across 0", kSaturn, 355, kMars, 5, 1},
      {"an opposition within the Moon's orb", kLunarNode, 10, kMoon, 201, 13},
      {"a trine at the Sun's edge", kPluto, 0, kSun, 128.5, 9},
  };
  // The result must not depend on argument order: 16.9 degrees is within the Sun's 17 whichever
  // chart holds the Sun, and 128.5 is 8.5 from a trine's 120.
  for (const auto& c : cases) {
    EXPECT_EQ(CrossAspect(c.outer, c.outerLon, c.inner, c.innerLon), c.aspect) << c.what;
    EXPECT_EQ(CrossAspect(c.inner, c.innerLon, c.outer, c.outerLon), c.aspect)
        << c.what << ", the charts swapped";
  }
}

// With one chart on both sides each body is 0 degrees from itself, so the diagonal holds
// conjunctions, aspect 1.
TEST(FindCrossAspects, AChartAgainstItselfHasEveryBodyConjunctItself) {
  ChartRecord chart;
  for (int body = 1; body <= kBodyCount; ++body) chart.bodyLongitude[body] = 23.5 * body;
  const CrossAspectGrid grid = FindCrossAspects(chart, chart);
  for (int body = 1; body <= kBodyCount; ++body) EXPECT_EQ(grid[body][body], 1) << body;
  for (int j = 0; j <= kBodyCount; ++j) {
    EXPECT_EQ(grid[0][j], 0);
    EXPECT_EQ(grid[j][0], 0);
  }
  // Every pair once each way, the same aspect both ways.
  for (int j = 1; j <= kBodyCount; ++j) {
    for (int k = 1; k <= kBodyCount; ++k) EXPECT_EQ(grid[j][k], grid[k][j]) << j << " " << k;
  }
}

}  // namespace
}  // namespace astrocore
