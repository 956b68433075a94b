// The house systems on their own: names and codes both ways, the cusps of every system against
// the library's house routine on a table of places, the equal systems by their definitions,
// the fall-back to Porphyry within the polar circles, and no NaN for any frame.
#include "astrocore/house_systems.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace astrocore {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The same obliquity goes to both ComputeHouseCusps and the library, so both compute the same
// frame.
constexpr double kObliquity = 23.4393;

constexpr double kLatitudes[] = {0, 45, -45, 60, -60, 70, -70};
constexpr double kArmcs[] = {0, 33.3, 123.4, 201.7, 359.9};

// std::remainder returns a value in [-180, 180], so 359.9999 and 0.0001 differ by 0.0002, not
// 359.9998.
double AngleDifference(double a, double b) {
  return std::remainder(a - b, 360.0);
}

std::string Where(HouseSystem system, double latitude, double armc) {
  return std::string(HouseSystemRow(system).word) + " latitude " + std::to_string(latitude) +
         " ARMC " + std::to_string(armc);
}

// The arrays are sized as swe_houses_armc fills them: cusps at indices 1 to 12, and the angles at
// indices such as SE_ASC and SE_MC.
struct Library {
  int status = 0;
  double cusps[13] = {};
  double ascmc[10] = {};
};

// A negative status from the library is taken to mean it has no answer for that system at that
// place.
Library AskLibrary(char code, double armc, double latitude) {
  Library got;
  got.status = swe_houses_armc(armc, latitude, kObliquity, code, got.cusps, got.ascmc);
  return got;
}

// Every word and code must be unique across kHouseSystems. Words resolve in any case and codes by
// their single character. HouseSystemRow must return the very same table row, checked by address.
TEST(HouseSystemNames, EveryWordAndCodeNamesItsSystemAndNothingElseIsTaken) {
  std::set<std::string_view> words;
  std::set<char> codes;
  for (const HouseSystemInfo& row : kHouseSystems) {
    EXPECT_TRUE(words.insert(row.word).second) << row.word;
    EXPECT_TRUE(codes.insert(row.code).second) << row.code;
    EXPECT_EQ(HouseSystemNamed(row.word), row.system) << row.word;
    std::string upper(row.word);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(HouseSystemNamed(upper), row.system) << upper;
    EXPECT_EQ(HouseSystemNamed(std::string(1, row.code)), row.system) << row.code;
    EXPECT_EQ(&HouseSystemRow(row.system), &row);
    // The library knows the code by a name of its own.
    EXPECT_STRNE(swe_house_name(row.code), "") << row.code;
  }
  // Codes are accepted in either case, as "k" for Koch shows.
  EXPECT_EQ(HouseSystemNamed("E"), HouseSystem::kEqual);
  EXPECT_EQ(HouseSystemNamed("k"), HouseSystem::kKoch);
  EXPECT_EQ(HouseSystemWords().find("placidus, koch, porphyry"), 0u);
  // No trimming or prefix matching is done: a trailing space or newline, a partial word and a
  // two-letter code are all refused. "G" and "I" are refused even though they are one character
  // long.
  for (const char* refused : {"", "placidu", "placidus ", "whole sign", "G", "I", "gauquelin",
                              "sunshine", "PP", "-", "koch\n"}) {
    EXPECT_EQ(HouseSystemNamed(refused), std::nullopt) << '"' << refused << '"';
  }
}

// Every system must report kMade at every place. Where the library answers, the cusps, Ascendant
// and Midheaven must match it to 1e-12 modulo 360, and no fall-back may be reported.
TEST(HouseSystemCusps, EverySystemGivesTheLibrarysCuspsWhereItHasAnAnswer) {
  for (const HouseSystemInfo& row : kHouseSystems) {
    for (double latitude : kLatitudes) {
      for (double armc : kArmcs) {
        const HouseCusps got = ComputeHouseCusps(row.system, armc, latitude, kObliquity);
        const Library library = AskLibrary(row.code, armc, latitude);
        ASSERT_EQ(got.status, HouseCuspStatus::kMade) << Where(row.system, latitude, armc);
        EXPECT_EQ(got.asked, row.system);
        // Where the library refuses, the cusps are checked against Porphyry in the polar test
        // below.
        if (library.status < 0) continue;  // the fall-back, below
        EXPECT_EQ(got.used, row.system) << Where(row.system, latitude, armc);
        EXPECT_FALSE(got.fellBack) << Where(row.system, latitude, armc);
        for (int h = 1; h <= kHouseCount; ++h) {
          EXPECT_NEAR(AngleDifference(got.cusp[h], library.cusps[h]), 0, 1e-12)
              << Where(row.system, latitude, armc) << " cusp " << h;
        }
        EXPECT_NEAR(AngleDifference(got.ascendant, library.ascmc[SE_ASC]), 0, 1e-12);
        EXPECT_NEAR(AngleDifference(got.midheaven, library.ascmc[SE_MC]), 0, 1e-12);
      }
    }
  }
}

// Each equal system is given its first cusp as a formula of the Ascendant or Midheaven, and every
// cusp h must equal first + 30 × (h - 1) modulo 360. Vehlow with the Ascendant at 100 gives cusp 1
// at 85 and cusp 4 at 175.
TEST(HouseSystemCusps, EqualSystemsAreTwelveThirtyDegreeHousesFromTheirStart) {
  struct Case {
    HouseSystem system;
    double (*cuspOne)(double ascendant, double midheaven);
  };
  const Case cases[] = {
      {HouseSystem::kEqual, [](double asc, double) { return asc; }},
      {HouseSystem::kWholeSign, [](double asc, double) { return 30 * std::floor(asc / 30); }},
      {HouseSystem::kVehlow, [](double asc, double) { return asc - 15; }},
      {HouseSystem::kEqualMidheaven, [](double, double mc) { return mc - 270; }},
      {HouseSystem::kEqualAries, [](double, double) { return 0.0; }},
  };
  for (const Case& c : cases) {
    const EqualStart start = HouseSystemRow(c.system).equalStart;
    for (double latitude : kLatitudes) {
      for (double armc : kArmcs) {
        const HouseCusps got = ComputeHouseCusps(c.system, armc, latitude, kObliquity);
        const double first = c.cuspOne(got.ascendant, got.midheaven);
        EXPECT_NEAR(AngleDifference(EqualFirstCusp(start, got.ascendant, got.midheaven), first), 0,
                    1e-9);
        for (int h = 1; h <= kHouseCount; ++h) {
          EXPECT_NEAR(AngleDifference(got.cusp[h], first + 30 * (h - 1)), 0, 1e-9)
              << Where(c.system, latitude, armc) << " cusp " << h;
        }
      }
    }
  }
  // Whole Sign's cusps lie on the signs' first degrees.
  const HouseCusps whole = ComputeHouseCusps(HouseSystem::kWholeSign, 123.4, 45, kObliquity);
  // fmod must give exactly 0, so the cusps are exact multiples of 30, not merely close to them.
  for (int h = 1; h <= kHouseCount; ++h) EXPECT_EQ(std::fmod(whole.cusp[h], 30.0), 0) << h;
  // Starting at 345, cusp 2 is 375 wrapped to 15, and cusp 12 is 345 + 330 = 675, wrapped to 315.
  // Index 0 is unused.
  const std::array<double, kHouseCount + 1> equal = EqualHouseCusps(345);
  EXPECT_EQ(equal[1], 345);
  EXPECT_EQ(equal[2], 15);
  EXPECT_EQ(equal[12], 315);
}

// Beyond the polar circles, asked keeps the requested system, used reports Porphyry and fellBack
// is set. The cusps must match the library's own Porphyry ('O').
TEST(HouseSystemCusps, PlacidusAndKochWithinThePolarCirclesFallBackToPorphyry) {
  for (HouseSystem system : {HouseSystem::kPlacidus, HouseSystem::kKoch}) {
    for (double latitude : {70.0, -70.0, 66.6, -80.0, 90.0, -90.0}) {
      for (double armc : kArmcs) {
        const HouseCusps got = ComputeHouseCusps(system, armc, latitude, kObliquity);
        const Library porphyry = AskLibrary('O', armc, latitude);
        ASSERT_EQ(got.status, HouseCuspStatus::kMade) << Where(system, latitude, armc);
        EXPECT_EQ(got.asked, system);
        EXPECT_EQ(got.used, HouseSystem::kPorphyry) << Where(system, latitude, armc);
        EXPECT_TRUE(got.fellBack);
        for (int h = 1; h <= kHouseCount; ++h) {
          EXPECT_NEAR(AngleDifference(got.cusp[h], porphyry.cusps[h]), 0, 1e-12) << h;
        }
      }
    }
    // Just inside the polar circle (90 - obliquity) the system still answers.
    const HouseCusps inside = ComputeHouseCusps(system, 123.4, 66.5, kObliquity);
    EXPECT_EQ(inside.used, system);
    EXPECT_FALSE(inside.fellBack);
  }
  // Systems that answer everywhere never fall back, Porphyry included.
  for (HouseSystem system :
       {HouseSystem::kPorphyry, HouseSystem::kRegiomontanus, HouseSystem::kCampanus,
        HouseSystem::kTopocentric, HouseSystem::kAlcabitius, HouseSystem::kEqual}) {
    // These systems are given a latitude of 75, beyond the circle, and must not report a
    // fall-back.
    const HouseCusps got = ComputeHouseCusps(system, 123.4, 75, kObliquity);
    EXPECT_EQ(got.used, system);
    EXPECT_FALSE(got.fellBack);
  }
}

// The sweep runs every half degree from -90 to 90 inclusive, so both poles are accepted. It uses
// negative ARMCs, ARMCs past 360 and 1e12. Every cusp must land in [0, 360), computed either by
// the requested system or by Porphyry.
TEST(HouseSystemCusps, NoFrameGivesNaNAndInputBeyondTheGlobeGivesAStatus) {
  for (const HouseSystemInfo& row : kHouseSystems) {
    for (double latitude = -90; latitude <= 90; latitude += 0.5) {
      for (double armc : {0.0, 89.99, 180.0, 271.3, -45.0, 725.0, 1e12}) {
        const HouseCusps got = ComputeHouseCusps(row.system, armc, latitude, kObliquity);
        ASSERT_EQ(got.status, HouseCuspStatus::kMade) << Where(row.system, latitude, armc);
        for (int h = 1; h <= kHouseCount; ++h) {
          ASSERT_TRUE(got.cusp[h] >= 0 && got.cusp[h] < 360)
              << Where(row.system, latitude, armc) << " cusp " << h << " " << got.cusp[h];
        }
        ASSERT_TRUE(got.used == row.system || got.used == HouseSystem::kPorphyry);
      }
    }
  }
  struct Case {
    double armc, latitude, obliquity;
    HouseCuspStatus status;
  };
  // Any non-finite input gives kInputNotFinite. A latitude beyond ±90, even by 1e-6, gives
  // kLatitudeBeyondPole.
  const Case cases[] = {
      {kNaN, 45, kObliquity, HouseCuspStatus::kInputNotFinite},
      {123.4, kNaN, kObliquity, HouseCuspStatus::kInputNotFinite},
      {123.4, 45, kNaN, HouseCuspStatus::kInputNotFinite},
      {kInf, 45, kObliquity, HouseCuspStatus::kInputNotFinite},
      {123.4, -kInf, kObliquity, HouseCuspStatus::kInputNotFinite},
      {123.4, 90.000001, kObliquity, HouseCuspStatus::kLatitudeBeyondPole},
      {123.4, -91, kObliquity, HouseCuspStatus::kLatitudeBeyondPole},
  };
  for (const Case& c : cases) {
    const HouseCusps got = ComputeHouseCusps(HouseSystem::kKoch, c.armc, c.latitude, c.obliquity);
    EXPECT_EQ(got.status, c.status) << c.armc << " " << c.latitude << " " << c.obliquity;
    // On a refused input every cusp is left at 0, so no partly computed values are returned.
    for (int h = 1; h <= kHouseCount; ++h) EXPECT_EQ(got.cusp[h], 0);
  }
}

}  // namespace
}  // namespace astrocore
