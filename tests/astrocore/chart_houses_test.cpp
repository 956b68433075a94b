// Charts of both sources drawn with another house system: the cusps are the library's for the
// chart's own sky (the precise chart's against the library asked from the date and place), the
// angles and bodies stay, the bodies' houses follow the new cusps, Placidus asked keeps the
// chart's own cusps, and the polar fall-back is recorded.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <limits>
#include <string>

#include "astrocore/angles.h"
#include "astrocore/chart_source.h"
#include "astrocore/chart_time.h"
#include "astrocore/precise_chart.h"

namespace astrocore {
namespace {

constexpr double kEast = 26 + 6 / 60.0;  // Bucharest's longitude as the library takes it
constexpr double kPlaceLongitude = -26.06;
// GG.MM as typed, and the same in degrees.
struct Latitude {
  double typed;
  double degrees;
};
constexpr Latitude kLatitudes[] = {
    {0, 0},        {45.00, 45}, {-45.00, -45}, {60.00, 60},
    {-60.00, -60}, {70.00, 70}, {-70.00, -70}, {44.26, 44 + 26 / 60.0}};
constexpr ChartSource kSources[] = {ChartSource::kMeanOrbits, ChartSource::kEphemeris};

ChartInput At(double latitude) {
  return {1, 1, 1980, 12.00, -2, kPlaceLongitude, latitude};  // 10:00 universal time
}

ChartOptions Houses(HouseSystem system) {
  ChartOptions options;
  options.houses = system;
  return options;
}

double AngleDifference(double a, double b) {
  return std::remainder(a - b, 360.0);
}

std::string What(ChartSource source, HouseSystem system, double latitude) {
  return std::string(source == ChartSource::kEphemeris ? "precise " : "mean ") +
         std::string(HouseSystemRow(system).word) + " at " + std::to_string(latitude);
}

struct Library {
  int status = 0;
  double cusps[13] = {};
  double ascmc[10] = {};
};

// The library's houses from the date and the place, as a program using it alone would ask.
Library FromDateAndPlace(char code, double latitude) {
  const int32 flag = PreciseUsesDataFiles() ? SEFLG_SWIEPH : SEFLG_MOSEPH;
  const double jd = swe_julday(1980, 1, 1, 10.0, SE_GREG_CAL);
  Library got;
  got.status = swe_houses_ex(jd, flag, latitude, kEast, code, got.cusps, got.ascmc);
  return got;
}

// The library's houses for the chart's own frame.
Library FromFrame(char code, const ChartFrame& frame) {
  Library got;
  got.status =
      swe_houses_armc(frame.armc, frame.latitude, frame.obliquity, code, got.cusps, got.ascmc);
  return got;
}

// Whether the cusps go once round the circle in order, so every longitude has one house.
bool CuspsInOrder(const ChartRecord& chart) {
  double arcs = 0;
  for (int h = 1; h <= kHouseCount; ++h) {
    arcs += ReduceDegrees(chart.houseCusp[h % kHouseCount + 1] - chart.houseCusp[h]);
  }
  return std::fabs(arcs - 360) < 1e-6;
}

TEST(ChartFrame, EachSourceRecordsTheSkyItsAnglesCameFrom) {
  for (const Latitude& latitude : kLatitudes) {
    const ChartInput input = At(latitude.typed);
    const ChartRecord mean = ComputeChart(input);
    EXPECT_EQ(mean.frame.armc, ComputeChartTime(input).siderealAngle);
    EXPECT_EQ(mean.frame.latitude, latitude.degrees);
    EXPECT_EQ(mean.frame.equinox, Equinox::kMeanOfDate);
    EXPECT_NEAR(mean.frame.julianDayUt, swe_julday(1980, 1, 1, 10.0, SE_GREG_CAL), 1e-9);
    // The obliquity is the one of the chart's own angles (not its cusps' fixed one). Within
    // the polar circles the two Ascendants may be the ecliptic's two crossings of the horizon.
    const Library meanSky = FromFrame('O', mean.frame);
    const double ascendantGap =
        AngleDifference(meanSky.ascmc[SE_ASC], mean.bodyLongitude[kAscendant]);
    EXPECT_NEAR(
        std::fabs(latitude.degrees) < 66 ? ascendantGap : std::remainder(ascendantGap, 180.0), 0,
        1e-9);
    EXPECT_NEAR(AngleDifference(meanSky.ascmc[SE_MC], mean.bodyLongitude[kMidheaven]), 0, 1e-9);

    const ChartResult precise = ComputePreciseChart(input);
    ASSERT_TRUE(IsMade(precise)) << precise.message;
    EXPECT_EQ(precise.chart.frame.equinox, Equinox::kTrueOfDate);
    // The frame gives back the chart's own cusps and angles, as the library gave them.
    const Library preciseSky = FromFrame('P', precise.chart.frame);
    for (int h = 1; h <= kHouseCount; ++h) {
      EXPECT_NEAR(AngleDifference(preciseSky.cusps[h], precise.chart.houseCusp[h]), 0, 1e-9) << h;
    }
    EXPECT_NEAR(AngleDifference(preciseSky.ascmc[SE_ASC], precise.chart.bodyLongitude[kAscendant]),
                0, 1e-9);
  }
}

TEST(ChartHouseSystems, CuspsAreTheLibrarysForTheChartsSkyAndTheBodiesFollowThem) {
  for (ChartSource source : kSources) {
    for (const Latitude& latitude : kLatitudes) {
      const ChartResult plain = ComputeChosenChart(At(latitude.typed), source);
      ASSERT_TRUE(IsMade(plain)) << plain.message;
      for (const HouseSystemInfo& row : kHouseSystems) {
        const std::string what = What(source, row.system, latitude.degrees);
        const ChartResult result =
            ComputeChosenChart(At(latitude.typed), source, Houses(row.system));
        ASSERT_TRUE(IsMade(result)) << what << ": " << result.message;
        const ChartRecord& chart = result.chart;

        // The precise chart against the library asked from the date and the place; the mean
        // chart against its own sky (checked above).
        Library reference = source == ChartSource::kEphemeris
                                ? FromDateAndPlace(row.code, latitude.degrees)
                                : FromFrame(row.code, chart.frame);
        const bool fallBack = reference.status < 0;
        if (fallBack) {
          reference = source == ChartSource::kEphemeris ? FromDateAndPlace('O', latitude.degrees)
                                                        : FromFrame('O', chart.frame);
        }
        EXPECT_EQ(chart.houses.asked, row.system) << what;
        EXPECT_EQ(chart.houses.used, fallBack ? HouseSystem::kPorphyry : row.system) << what;
        EXPECT_EQ(chart.houses.fellBack, fallBack) << what;
        // Placidus keeps the chart's own cusps, the equal systems start from the chart's
        // own angles (which are the library's outside the polar circles), the rest are the
        // library's.
        const bool ownCusps = !fallBack && row.system == HouseSystem::kPlacidus;
        const std::array<double, kHouseCount + 1> equal = EqualHouseCusps(EqualFirstCusp(
            row.equalStart, chart.bodyLongitude[kAscendant], chart.bodyLongitude[kMidheaven]));
        const bool sameAngles =
            std::fabs(AngleDifference(reference.ascmc[SE_ASC], chart.bodyLongitude[kAscendant])) <
                1e-6 &&
            std::fabs(AngleDifference(reference.ascmc[SE_MC], chart.bodyLongitude[kMidheaven])) <
                1e-6;
        for (int h = 1; h <= kHouseCount; ++h) {
          const double cusp = chart.houseCusp[h];
          EXPECT_TRUE(cusp >= 0 && cusp < 360) << what << " cusp " << h;
          if (ownCusps) {
            EXPECT_EQ(cusp, plain.chart.houseCusp[h]) << what << " cusp " << h;
            continue;
          }
          if (row.equalStart != EqualStart::kNone) {
            EXPECT_NEAR(AngleDifference(cusp, equal[h]), 0, 1e-9) << what << " cusp " << h;
          }
          if (row.equalStart == EqualStart::kNone || sameAngles) {
            EXPECT_NEAR(AngleDifference(cusp, reference.cusps[h]), 0, 1e-6)
                << what << " cusp " << h;
          }
        }

        // The angles, the bodies and the aspects stay as the source made them.
        EXPECT_EQ(chart.bodyLongitude, plain.chart.bodyLongitude) << what;
        EXPECT_EQ(chart.aspectGrid, plain.chart.aspectGrid) << what;
        // Where a cusp is an angle but for rounding it is that angle, and, where the cusps go
        // round in order (the library's horizon houses run backwards at some southern places),
        // the angle lies in its house.
        const bool inOrder = CuspsInOrder(chart);
        if (std::fabs(AngleDifference(chart.houseCusp[1], chart.bodyLongitude[kAscendant])) <
            1e-7) {
          EXPECT_EQ(chart.houseCusp[1], chart.bodyLongitude[kAscendant]) << what;
          if (inOrder) {
            EXPECT_EQ(chart.bodyHouse[kAscendant], 1) << what;
          }
        }
        if (std::fabs(AngleDifference(chart.houseCusp[10], chart.bodyLongitude[kMidheaven])) <
            1e-7) {
          EXPECT_EQ(chart.houseCusp[10], chart.bodyLongitude[kMidheaven]) << what;
          if (inOrder) {
            EXPECT_EQ(chart.bodyHouse[kMidheaven], 10) << what;
          }
        }
        if (!inOrder) continue;
        for (int body = 1; body <= kBodyCount; ++body) {
          const int house = chart.bodyHouse[body];
          const double into = ReduceDegrees(chart.bodyLongitude[body] - chart.houseCusp[house]);
          const double width =
              ReduceDegrees(chart.houseCusp[house % kHouseCount + 1] - chart.houseCusp[house]);
          EXPECT_LT(into, width) << what << " " << BodyName[body] << " in house " << house;
        }
      }
    }
  }
}

TEST(ChartHouseSystems, EqualAndWholeSignStartFromTheChartsOwnAscendant) {
  for (ChartSource source : kSources) {
    for (const Latitude& latitude : kLatitudes) {
      const ChartInput input = At(latitude.typed);
      const ChartRecord equal =
          ComputeChosenChart(input, source, Houses(HouseSystem::kEqual)).chart;
      const ChartRecord whole =
          ComputeChosenChart(input, source, Houses(HouseSystem::kWholeSign)).chart;
      const double ascendant = equal.bodyLongitude[kAscendant];
      const double sign = 30 * std::floor(ascendant / 30);
      for (int h = 1; h <= kHouseCount; ++h) {
        EXPECT_EQ(equal.houseCusp[h], ReduceDegrees(ascendant + 30 * (h - 1))) << h;
        EXPECT_EQ(whole.houseCusp[h], ReduceDegrees(sign + 30 * (h - 1))) << h;
      }
      EXPECT_EQ(equal.bodyHouse[kAscendant], 1);
      EXPECT_EQ(whole.bodyHouse[kAscendant], 1);
    }
  }
}

TEST(ChartHouseSystems, PlacidusAskedKeepsTheChartsCuspsUntilThePolarCircle) {
  for (ChartSource source : kSources) {
    const ChartRecord plain = ComputeChosenChart(At(45.00), source).chart;
    EXPECT_EQ(plain.houses.asked, std::nullopt);
    EXPECT_EQ(plain.houses.used, HouseSystem::kPlacidus);
    EXPECT_FALSE(plain.houses.fellBack);
    const ChartRecord asked =
        ComputeChosenChart(At(45.00), source, Houses(HouseSystem::kPlacidus)).chart;
    EXPECT_EQ(asked.houseCusp, plain.houseCusp);
    EXPECT_EQ(asked.bodyHouse, plain.bodyHouse);
    EXPECT_EQ(asked.houses.asked, HouseSystem::kPlacidus);
    EXPECT_FALSE(asked.houses.fellBack);
  }
  // At 70 degrees the mean chart's own iteration still gives cusps and keeps them; the
  // precise chart's library gives Porphyry's and the record says so.
  const ChartRecord meanPolar = ComputeChart(At(70.00));
  EXPECT_EQ(meanPolar.houses.used, HouseSystem::kPlacidus);
  EXPECT_FALSE(meanPolar.houses.fellBack);
  const ChartRecord precisePolar = ComputePreciseChart(At(70.00)).chart;
  EXPECT_EQ(precisePolar.houses.asked, std::nullopt);
  EXPECT_EQ(precisePolar.houses.used, HouseSystem::kPorphyry);
  EXPECT_TRUE(precisePolar.houses.fellBack);
  for (ChartSource source : kSources) {
    for (HouseSystem system : {HouseSystem::kPlacidus, HouseSystem::kKoch}) {
      const ChartRecord polar = ComputeChosenChart(At(70.00), source, Houses(system)).chart;
      EXPECT_EQ(polar.houses.asked, system);
      EXPECT_EQ(polar.houses.used, HouseSystem::kPorphyry);
      EXPECT_TRUE(polar.houses.fellBack);
      const Library porphyry = FromFrame('O', polar.frame);
      for (int h = 1; h <= kHouseCount; ++h) {
        EXPECT_NEAR(AngleDifference(polar.houseCusp[h], porphyry.cusps[h]), 0, 1e-9) << h;
      }
    }
  }
}

TEST(ChartHouseSystems, APlaceOffTheGlobeGivesNoChartOnlyWhenASystemIsAsked) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double latitude;
    ChartStatus status;
  };
  for (const Case& c :
       {Case{91.00, ChartStatus::kPlaceOffTheGlobe}, Case{-95.00, ChartStatus::kPlaceOffTheGlobe},
        Case{kNaN, ChartStatus::kNoHouses}}) {
    EXPECT_TRUE(IsMade(ComputeChosenChart(At(c.latitude), ChartSource::kMeanOrbits)));
    const ChartResult result =
        ComputeChosenChart(At(c.latitude), ChartSource::kMeanOrbits, Houses(HouseSystem::kKoch));
    EXPECT_EQ(result.status, c.status) << c.latitude;
    EXPECT_FALSE(result.message.empty());
  }
  // At the poles themselves every system gives cusps.
  for (ChartSource source : kSources) {
    for (double pole : {90.00, -90.00}) {
      for (const HouseSystemInfo& row : kHouseSystems) {
        const ChartResult result = ComputeChosenChart(At(pole), source, Houses(row.system));
        ASSERT_TRUE(IsMade(result)) << What(source, row.system, pole) << result.message;
        for (int h = 1; h <= kHouseCount; ++h) {
          const double cusp = result.chart.houseCusp[h];
          EXPECT_TRUE(cusp >= 0 && cusp < 360) << What(source, row.system, pole) << h;
        }
      }
    }
  }
}

}  // namespace
}  // namespace astrocore
