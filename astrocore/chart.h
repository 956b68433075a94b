// The chart computation: a birth date, time and place in, a complete chart out.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "astrocore/ayanamsa.h"
#include "astrocore/house_systems.h"

namespace astrocore {

// clang-format off
inline constexpr int kBodyCount = 15;   // chart bodies 1..15
inline constexpr int kSignCount = 12;   // zodiac signs 1..12
// kHouseCount, houses 1..12, comes with the house systems.
inline constexpr int kAspectCount = 13; // aspects 1..13, 0 = none

// Chart bodies, numbered as the index of every per-body table.
enum ChartBody : int {
  kSun = 1,
  kMoon = 2,
  kMercury = 3,
  kVenus = 4,
  kMars = 5,
  kJupiter = 6,
  kSaturn = 7,
  kUranus = 8,
  kNeptune = 9,
  kPluto = 10,
  kAscendant = 11,
  kMidheaven = 12,
  kVertex = 13,
  kLunarNode = 14,
  kPartOfFortune = 15,
};

// Display names, index 1..15 (index 0 is empty).
inline constexpr std::array<std::string_view, kBodyCount + 1> BodyName = {
    "",       "Soarele", "Luna",   "Mercur", "Venus",     "Marte",
    "Jupiter", "Saturn", "Uranus", "Neptun", "Pluton",    "Ascendent",
    "Mijlocul cerului", "Vertex", "Crugul Lunii", "Partea norocului"};

// clang-format on

// The planets (the Sun and the Moon counted among them) come first and are drawn as symbols;
// the chart points after them are written as two letters.
inline constexpr int kFirstPlanet = kSun;
inline constexpr int kLastPlanet = kPluto;
inline constexpr int kFirstChartPoint = kAscendant;
inline constexpr int kLastChartPoint = kPartOfFortune;
inline constexpr int kChartPointCount = kLastChartPoint - kFirstChartPoint + 1;

// Whether a body number is one of the planets, kFirstPlanet..kLastPlanet.
constexpr bool IsPlanet(int body) {
  return body >= kFirstPlanet && body <= kLastPlanet;
}
// Whether a body number is one of the chart points, kFirstChartPoint..kLastChartPoint.
constexpr bool IsChartPoint(int body) {
  return body >= kFirstChartPoint && body <= kLastChartPoint;
}

// The apparent direction of a body along the zodiac; the angles and points count as direct.
enum class BodyMotion { kDirect, kRetrograde };

// Values exactly as typed; see the dot notations of DotMinutesToDecimal.
struct ChartInput {
  double day = 0;
  double month = 0;
  double year = 0;
  double localTime = 0;       // OO.MM(SS/6)
  double zoneDifference = 0;  // hours added to local time to give universal time
  double placeLongitude = 0;  // GGG.MM, east negative
  double placeLatitude = 0;   // GG.MM, south negative
};

// A speed no computation gave: the mean orbits give motions but no speeds.
inline constexpr double kNoSpeed = std::numeric_limits<double>::quiet_NaN();

constexpr std::array<double, kBodyCount + 1> NoSpeeds() {
  std::array<double, kBodyCount + 1> speeds{};
  speeds.fill(kNoSpeed);
  return speeds;
}

// The sky a chart's angles and cusps were found in, which another house system starts from.
struct ChartFrame {
  double armc = 0;         // right ascension of the meridian, degrees in [0, 360)
  double latitude = 0;     // degrees, north positive
  double obliquity = 0;    // of the ecliptic, degrees, as the chart's angles take it
  double julianDayUt = 0;  // the chart's moment
  Equinox equinox = Equinox::kMeanOfDate;  // its longitudes are counted from
};

// The houses a chart has: the system asked for and the one its cusps are from.
struct ChartHouses {
  std::optional<HouseSystem> asked;           // empty: the chart's own Placidus cusps
  HouseSystem used = HouseSystem::kPlacidus;  // Porphyry where the one asked has no answer
  // The system asked for has no answer at the latitude; with none asked, the precise
  // charts' own Placidus cusps, which the library then gives as Porphyry's.
  bool fellBack = false;
};

// The zodiac a chart's longitudes are counted in.
struct ChartZodiac {
  std::optional<Ayanamsa> ayanamsa;  // empty: tropical
  double ayanamsaDegrees = 0;        // subtracted from every longitude when sidereal
};

// Arrays are indexed from 1 as the bodies, houses and aspects are numbered; slot 0 is unused.
// clang-format off
struct ChartRecord {
  ChartInput input;
  std::array<double, kBodyCount + 1> bodyLongitude{};            // degrees in [0, 360)
  std::array<BodyMotion, kBodyCount + 1> bodyMotion{};
  std::array<double, kBodyCount + 1> bodySpeed = NoSpeeds();    // degrees a day, or kNoSpeed
  std::array<int, kBodyCount + 1> bodyHouse{};                   // 1..12
  std::array<std::array<int, kBodyCount + 1>, kBodyCount + 1> aspectGrid{};  // 0..13
  std::array<double, kHouseCount + 1> houseCusp{};               // degrees in [0, 360)
  double siderealTime = 0;                                       // HH.MMSS
  ChartFrame frame;
  ChartHouses houses;
  ChartZodiac zodiac;
};
// clang-format on

ChartRecord ComputeChart(const ChartInput& input);

}  // namespace astrocore
