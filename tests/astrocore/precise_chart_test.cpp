// The precise chart: positions against an independent ephemeris, angles and cusps against the
// library asked directly, motion from the daily speed, errors instead of charts outside the
// library's range, and the record's usual guarantees.
#include "astrocore/precise_chart.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <limits>
#include <string>

#include "astrocore/angles.h"
#include "astrocore/chart_time.h"

namespace astrocore {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Bucharest as the charts take it (GGG.MM, east negative) and as the library takes it.
constexpr double kPlaceLongitude = -26.06;
constexpr double kPlaceLatitude = 44.26;
constexpr double kEast = 26 + 6 / 60.0;
constexpr double kNorth = 44 + 26 / 60.0;

// Largest allowed difference from the reference, degrees: 0.2' for the Sun and the planets,
// 0.45' for the Moon.
double Tolerance(int body) {
  return (body == kMoon ? 0.45 : 0.2) / 60;
}

double AngleDifference(double a, double b) {
  return std::remainder(a - b, 360.0);
}

// Reference positions: apparent geocentric longitudes (true equinox of date) from the library's
// data files (swe-basic-data, JPL-based), at the same universal time through swe_julday
// (Gregorian), computed once with swe_calc_ut(SEFLG_SWIEPH | SEFLG_SPEED). Without the files the
// charts use the analytical ephemeris, so the table is an independent reference; with them it
// still catches a wrong instant, body or frame (nutation and aberration are larger than the
// tolerance). Motion: '-' for the Sun and the Moon, 'R' where the daily speed was negative.
struct PositionCase {
  ChartInput input;  // local time in dot notation, zone added to give universal time
  double longitude[10];
  const char* motion;
};
// clang-format off
const PositionCase kPositions[] = {
    {{1, 1, 1900, 0.00, 0, kPlaceLongitude, kPlaceLatitude},
     {280.153361, 272.416326, 258.997770, 306.374439, 283.867741, 241.135943, 267.716808, 250.139295, 85.218653, 75.251479}, "--DDDDDDRR"},
    {{15, 7, 1917, 6.45, -2, kPlaceLongitude, kPlaceLatitude},
     {112.108525, 67.441670, 115.059583, 133.500466, 81.203803, 63.058974, 122.563184, 322.896244, 124.127604, 94.380872}, "--DDDDDRDD"},
    // 25.5 h universal time: 01:30 of the next day.
    {{5, 3, 1944, 23.30, 2, kPlaceLongitude, kPlaceLatitude},
     {345.368037, 122.557546, 335.096669, 316.412519, 79.492258, 139.208863, 79.878823, 65.050270, 183.356678, 126.803633}, "--DDDRDDRR"},
    {{20, 7, 1969, 20.17, 0, kPlaceLongitude, kPlaceLatitude},
     {117.910743, 187.873761, 115.842911, 75.037422, 242.773295, 180.746241, 38.097998, 180.690021, 236.022925, 173.007183}, "--DDDDDDRD"},
    {{1, 1, 1980, 12.00, -2, kPlaceLongitude, kPlaceLatitude},
     {280.139521, 88.644013, 268.593028, 311.911068, 164.042418, 160.190556, 176.991383, 234.067565, 260.937868, 201.613186}, "--DDDRDDDD"},
    {{1, 1, 2000, 12.00, 0, kPlaceLongitude, kPlaceLatitude},
     {280.368919, 223.323751, 271.889277, 241.565788, 327.963303, 25.253088, 40.395663, 314.809187, 303.193012, 251.454777}, "--DDDDRDDD"},
    {{8, 4, 2024, 18.18, 0, kPlaceLongitude, kPlaceLatitude},
     {19.398488, 19.370650, 24.799124, 4.442648, 343.049886, 49.045318, 344.455034, 51.171026, 358.190081, 301.967636}, "--RDDDDDDD"},
    {{28, 7, 2061, 3.00, 5, kPlaceLongitude, kPlaceLatitude},
     {125.797142, 259.483021, 130.675317, 160.495005, 208.441867, 111.932250, 86.749144, 218.864376, 82.172372, 354.027991}, "--DDDDDDDR"},
    {{31, 12, 2099, 23.59, 0, kPlaceLongitude, kPlaceLatitude},
     {280.603719, 157.405716, 288.005047, 320.069935, 29.525137, 201.206238, 205.631596, 17.741191, 167.290593, 32.402919}, "--DDDDDDRR"},
};
// clang-format on

std::string CaseName(const ChartInput& in) {
  return std::to_string(static_cast<int>(in.year)) + "-" +
         std::to_string(static_cast<int>(in.month)) + "-" +
         std::to_string(static_cast<int>(in.day)) + " " + std::to_string(in.localTime);
}

TEST(PreciseChart, BodiesAgreeWithAnIndependentEphemeris) {
  for (const PositionCase& c : kPositions) {
    const ChartResult result = ComputePreciseChart(c.input);
    ASSERT_TRUE(IsMade(result)) << CaseName(c.input) << ": " << result.message;
    for (int body = kSun; body <= kPluto; ++body) {
      const double got = result.chart.bodyLongitude[body];
      EXPECT_LE(std::fabs(AngleDifference(got, c.longitude[body - 1])), Tolerance(body))
          << CaseName(c.input) << " " << BodyName[body] << " " << got;
    }
  }
}

TEST(PreciseChart, MotionFollowsTheSignOfTheDailySpeed) {
  for (const PositionCase& c : kPositions) {
    const ChartRecord chart = ComputePreciseChart(c.input).chart;
    for (int body = kSun; body <= kPluto; ++body) {
      const BodyMotion expected =
          c.motion[body - 1] == 'R' ? BodyMotion::kRetrograde : BodyMotion::kDirect;
      EXPECT_EQ(chart.bodyMotion[body], expected) << CaseName(c.input) << " " << BodyName[body];
    }
    for (int body = kAscendant; body <= kBodyCount; ++body) {
      EXPECT_EQ(chart.bodyMotion[body], BodyMotion::kDirect) << BodyName[body];
    }
  }
}

// Hours, minutes and seconds of an HH.MMSS value, as hours.
double SexagesimalHours(double hhmmss) {
  const double h = std::trunc(hhmmss);
  const double mm = std::trunc((hhmmss - h) * 100 + 1e-9);
  const double ss = (hhmmss - h) * 10000 - mm * 100;
  return h + mm / 60 + ss / 3600;
}

TEST(PreciseChart, AnglesCuspsAndPointsAgreeWithTheLibraryAskedDirectly) {
  // 1 January 1980, 12.00 local time, zone -2: 10:00 universal time.
  const ChartInput input{1, 1, 1980, 12.00, -2, kPlaceLongitude, kPlaceLatitude};
  const ChartResult result = ComputePreciseChart(input);
  ASSERT_TRUE(IsMade(result)) << result.message;
  const ChartRecord& chart = result.chart;

  const int32 flag = PreciseUsesDataFiles() ? SEFLG_SWIEPH : SEFLG_MOSEPH;
  const double jd = swe_julday(1980, 1, 1, 10.0, SE_GREG_CAL);
  double cusps[13] = {};
  double ascmc[10] = {};
  ASSERT_EQ(swe_houses_ex(jd, flag, kNorth, kEast, 'P', cusps, ascmc), 0);
  constexpr double kClose = 1e-6;  // degrees; the two Julian days differ only by rounding
  for (int h = 1; h <= kHouseCount; ++h) {
    EXPECT_NEAR(AngleDifference(chart.houseCusp[h], cusps[h]), 0, kClose) << "cusp " << h;
  }
  EXPECT_NEAR(AngleDifference(chart.bodyLongitude[kAscendant], ascmc[SE_ASC]), 0, kClose);
  EXPECT_NEAR(AngleDifference(chart.bodyLongitude[kMidheaven], ascmc[SE_MC]), 0, kClose);
  EXPECT_NEAR(AngleDifference(chart.bodyLongitude[kVertex], ascmc[SE_VERTEX]), 0, kClose);
  EXPECT_EQ(chart.houseCusp[1], chart.bodyLongitude[kAscendant]);
  EXPECT_EQ(chart.houseCusp[10], chart.bodyLongitude[kMidheaven]);

  // Apparent local sidereal time, shown to the second.
  const double lst = std::fmod(swe_sidtime(jd) + kEast / 15, 24.0);
  EXPECT_NEAR(SexagesimalHours(chart.siderealTime), lst, 1.0 / 3600);

  // The mean node is the ordinary chart's; the Part of Fortune is Moon + Ascendant - Sun of
  // this chart, stored to four decimals.
  EXPECT_EQ(chart.bodyLongitude[kLunarNode], ComputeChart(input).bodyLongitude[kLunarNode]);
  const auto& lon = chart.bodyLongitude;
  const double fortune = std::fmod(lon[kMoon] + lon[kAscendant] - lon[kSun] + 360, 360.0);
  EXPECT_NEAR(lon[kPartOfFortune], fortune, 0.00005);
  EXPECT_DOUBLE_EQ(lon[kPartOfFortune] * 10000, std::round(lon[kPartOfFortune] * 10000));
}

TEST(PreciseChart, TheRangeEndsAreTheFirstAndLastInstantsOfTheTypedYears) {
  EXPECT_EQ(kPreciseFirstDay, DayNumber(1, 1, -3000) - 0.5);
  EXPECT_EQ(kPreciseLastDay, DayNumber(1, 1, 3001) - 0.5);
  // -3000 January 1 and 3001 January 1, 00:00 universal time, both still give a chart.
  for (double year : {-3000.0, 3001.0}) {
    const ChartResult result = ComputePreciseChart({1, 1, year, 0.00, 0, -26.06, 44.26});
    EXPECT_TRUE(IsMade(result)) << year << ": " << result.message;
  }
}

TEST(PreciseChart, InputsTheLibraryCannotComputeGiveAOneLineError) {
  constexpr ChartStatus kDate = ChartStatus::kDateOutOfRange;
  constexpr ChartStatus kPlace = ChartStatus::kPlaceOffTheGlobe;
  struct {
    const char* what;
    ChartInput input;
    ChartStatus status;
  } const cases[] = {
      {"year -20000", {1, 1, -20000, 12.00, 0, -26.06, 44.26}, kDate},
      {"year 30000", {1, 1, 30000, 12.00, 0, -26.06, 44.26}, kDate},
      {"a minute before the range", {31, 12, -3001, 23.59, 0, -26.06, 44.26}, kDate},
      {"a minute after the range", {1, 1, 3001, 0.01, 0, -26.06, 44.26}, kDate},
      {"zone pushing past the range", {31, 12, 3000, 23.00, 2, -26.06, 44.26}, kDate},
      {"NaN year", {1, 1, kNaN, 12.00, 0, -26.06, 44.26}, kDate},
      {"NaN day", {kNaN, 1, 1980, 12.00, 0, -26.06, 44.26}, kDate},
      {"infinite time", {1, 1, 1980, kInf, 0, -26.06, 44.26}, kDate},
      {"huge zone", {1, 1, 1980, 12.00, 1e300, -26.06, 44.26}, kDate},
      {"latitude 91", {1, 1, 1980, 12.00, 0, -26.06, 91.00}, kPlace},
      {"NaN latitude", {1, 1, 1980, 12.00, 0, -26.06, kNaN}, kPlace},
      {"infinite longitude", {1, 1, 1980, 12.00, 0, -kInf, 44.26}, kPlace},
  };
  for (const auto& c : cases) {
    const ChartResult result = ComputePreciseChart(c.input);
    EXPECT_FALSE(IsMade(result)) << c.what;
    EXPECT_EQ(result.status, c.status) << c.what;
    EXPECT_FALSE(result.message.empty()) << c.what;
    EXPECT_EQ(result.message.find('\n'), std::string::npos) << c.what;
  }
}

TEST(PreciseChart, EveryPlaceAndHourGivesARecordOfTheUsualForm) {
  for (double latitude : {0.0, 44.26, -33.55, 66.33, 70.0, -70.0, 89.59, -89.59, 90.0, -90.0}) {
    for (double longitude : {-26.06, 0.0, 179.59, -180.0, 725.0}) {
      for (double hour = 0; hour < 24; hour += 5) {
        const ChartInput input{29, 2, 2024, hour, 0, longitude, latitude};
        const ChartResult result = ComputePreciseChart(input);
        const std::string what =
            std::to_string(latitude) + " " + std::to_string(longitude) + " " + std::to_string(hour);
        ASSERT_TRUE(IsMade(result)) << what << ": " << result.message;
        const ChartRecord& chart = result.chart;
        for (int body = 1; body <= kBodyCount; ++body) {
          const double lon = chart.bodyLongitude[body];
          EXPECT_TRUE(lon >= 0 && lon < 360) << what << " body " << body << " " << lon;
          EXPECT_TRUE(chart.bodyHouse[body] >= 1 && chart.bodyHouse[body] <= kHouseCount) << what;
          for (int other = 1; other <= kBodyCount; ++other) {
            const int aspect = chart.aspectGrid[body][other];
            EXPECT_TRUE(aspect >= 0 && aspect <= kAspectCount) << what;
          }
        }
        for (int h = 1; h <= kHouseCount; ++h) {
          EXPECT_TRUE(chart.houseCusp[h] >= 0 && chart.houseCusp[h] < 360) << what << " " << h;
        }
        EXPECT_TRUE(chart.siderealTime >= 0 && chart.siderealTime < 24.0001) << what;
      }
    }
  }
}

TEST(PreciseChart, TheEphemerisInUseIsNamed) {
  const std::string_view name = PreciseEphemerisName();
  EXPECT_NE(name.find(PreciseUsesDataFiles() ? "data files" : "analytical"), std::string_view::npos)
      << name;
}

}  // namespace
}  // namespace astrocore
