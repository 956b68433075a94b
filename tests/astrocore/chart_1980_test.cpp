// The chart of 1 January 1980, 12.00 local time, zone -2, at -26.06 / 44.26, in full.
#include <gtest/gtest.h>

#include "astrocore/angles.h"
#include "astrocore/chart.h"
#include "astrocore/chart_time.h"
#include "astrocore/houses.h"
#include "support/example_1980.h"

namespace astrocore {
namespace {

constexpr ChartInput kInput = astrotest::kChartInput1980;

// The fixture computes the chart once for the whole suite; every test reads the same static chart_
// and none changes it.
class Chart1980 : public ::testing::Test {
 protected:
  // SetUpTestSuite runs before the suite's first test, so chart_ is filled before any TEST_F reads
  // it.
  static void SetUpTestSuite() { chart_ = ComputeChart(kInput); }
  static ChartRecord chart_;
};
ChartRecord Chart1980::chart_;

// Expected longitudes are given to three decimals and checked within 0.0005, so they must agree
// after rounding.
TEST_F(Chart1980, BodyLongitudesAndMotions) {
  struct {
    int body;
    double longitude;
    BodyMotion motion;
  } const expected[] = {
      {kSun, 280.149, BodyMotion::kDirect},      {kMoon, 88.627, BodyMotion::kDirect},
      {kMercury, 268.608, BodyMotion::kDirect},  {kVenus, 311.923, BodyMotion::kDirect},
      {kMars, 164.049, BodyMotion::kDirect},     {kJupiter, 160.068, BodyMotion::kRetrograde},
      {kSaturn, 177.390, BodyMotion::kDirect},   {kUranus, 234.741, BodyMotion::kDirect},
      {kNeptune, 260.457, BodyMotion::kDirect},  {kPluto, 201.540, BodyMotion::kDirect},
      {kAscendant, 11.927, BodyMotion::kDirect}, {kMidheaven, 275.810, BodyMotion::kDirect},
      {kVertex, 184.782, BodyMotion::kDirect},
  };
  for (const auto& e : expected) {
    EXPECT_NEAR(chart_.bodyLongitude[e.body], e.longitude, 0.0005) << BodyName[e.body];
    EXPECT_EQ(chart_.bodyMotion[e.body], e.motion) << BodyName[e.body];
  }
  // Node and Part of Fortune are stored rounded to four decimals.
  EXPECT_DOUBLE_EQ(chart_.bodyLongitude[kLunarNode], 151.8755);
  EXPECT_DOUBLE_EQ(chart_.bodyLongitude[kPartOfFortune], 180.4049);
  EXPECT_EQ(chart_.bodyMotion[kLunarNode], BodyMotion::kDirect);
  EXPECT_EQ(chart_.bodyMotion[kPartOfFortune], BodyMotion::kDirect);
  // Sidereal time is held in text form, hours.minutes seconds: 18.2519 reads 18 h 25 min 19 s.
  EXPECT_DOUBLE_EQ(chart_.siderealTime, 18.2519);
}

TEST_F(Chart1980, HouseCusps) {
  // Index 0 is a placeholder, so cusp h sits at expected[h].
  const double expected[kHouseCount + 1] = {0,       11.927,  51.187,  75.620,  95.810,
                                            117.009, 145.265, 191.927, 231.187, 255.620,
                                            275.810, 297.009, 325.265};
  for (int h = 1; h <= kHouseCount; ++h) {
    EXPECT_NEAR(chart_.houseCusp[h], expected[h], 0.0005) << "cusp " << h;
  }
  // Cusps 1 and 10 must be the Ascendant and the Midheaven themselves, bit for bit.
  EXPECT_EQ(chart_.houseCusp[1], chart_.bodyLongitude[kAscendant]);
  EXPECT_EQ(chart_.houseCusp[10], chart_.bodyLongitude[kMidheaven]);
}

TEST_F(Chart1980, HousesOfTheBodies) {
  // Index 0 is unused; the rest are the houses of bodies 1 to kBodyCount.
  const int expected[kBodyCount + 1] = {0, 10, 3, 9, 11, 6, 6, 6, 8, 9, 7, 1, 10, 6, 6, 6};
  for (int body = 1; body <= kBodyCount; ++body) {
    EXPECT_EQ(chart_.bodyHouse[body], expected[body]) << BodyName[body];
  }
}

// The round counts pin how quickly each intermediate cusp's iteration from the RAMC and the
// latitude's tangent settles for this chart.
TEST_F(Chart1980, CuspIterationsComputeTheNextValueFourFiveFiveAndThreeTimes) {
  const ChartTime time = ComputeChartTime(kInput);
  // The latitude is typed as degrees.minutes (44.26 is 44°26') and is converted before taking the
  // tangent.
  const double tanLatitude = Tan(Radians(DotMinutesToDecimal(kInput.placeLatitude)));
  EXPECT_EQ(IterateCusp(11, time.ramc, tanLatitude).rounds, 4);
  EXPECT_EQ(IterateCusp(12, time.ramc, tanLatitude).rounds, 5);
  EXPECT_EQ(IterateCusp(2, time.ramc, tanLatitude).rounds, 5);
  EXPECT_EQ(IterateCusp(3, time.ramc, tanLatitude).rounds, 3);
}

// An aspect between two bodies fills at most one of its two cells and never the diagonal; 33 cells
// are non-zero.
TEST_F(Chart1980, AspectGridHoldsThirtyThreeEntriesOnePerPair) {
  int entries = 0;
  for (int j = 1; j <= kBodyCount; ++j) {
    EXPECT_EQ(chart_.aspectGrid[j][j], 0);
    for (int k = 1; k <= kBodyCount; ++k) {
      if (chart_.aspectGrid[j][k] != 0) ++entries;
      if (j < k && chart_.aspectGrid[j][k] != 0) {
        EXPECT_EQ(chart_.aspectGrid[k][j], 0) << j << "," << k;
      }
    }
  }
  EXPECT_EQ(entries, 33);
  struct {
    int j, k, aspect;
  } const named[] = {{kSun, kMoon, 13},        {kSun, kMercury, 1},        {kVenus, kAscendant, 5},
                     {kNeptune, kMercury, 1},  {kAscendant, kJupiter, 12}, {kMercury, kNeptune, 0},
                     {kJupiter, kAscendant, 0}};
  for (const auto& n : named) {
    EXPECT_EQ(chart_.aspectGrid[n.j][n.k], n.aspect) << n.j << "," << n.k;
  }
}

}  // namespace
}  // namespace astrocore
