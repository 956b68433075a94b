// The house systems a chart can be drawn with, by word and by the ephemeris library's
// one-letter code, and their twelve cusps from the library's house routine for a sky frame
// (the right ascension of the meridian, the latitude and the obliquity), with Porphyry where
// a system has no answer at the latitude.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace astrocore {

inline constexpr int kHouseCount = 12;  // houses 1..12

// Every system the library computes from the meridian, the latitude and the obliquity alone
// (its Gauquelin sectors are 36, and its Sunshine houses need the Sun's declination).
enum class HouseSystem {
  kPlacidus,
  kKoch,
  kPorphyry,
  kRegiomontanus,
  kCampanus,
  kEqual,
  kWholeSign,
  kAlcabitius,
  kMorinus,
  kTopocentric,
  kMeridian,
  kVehlow,
  kSripati,
  kKrusinski,
  kHorizon,
  kApc,
  kPullenDelta,
  kPullenRatio,
  kCarter,
  kEqualMidheaven,
  kEqualAries,
};

// Where the cusps of the systems made of twelve equal houses start; the others leave their
// cusps to the library.
enum class EqualStart {
  kNone,             // not twelve equal houses
  kAscendant,        // cusp 1 on the Ascendant
  kBeforeAscendant,  // the Ascendant in the middle of house 1
  kAscendantSign,    // cusp 1 at 0 degrees of the Ascendant's sign
  kMidheaven,        // cusp 10 on the Midheaven
  kAries,            // cusp 1 at 0 degrees Aries
};

struct HouseSystemInfo {
  HouseSystem system;
  std::string_view word;  // as typed on the command line and written in saved files
  char code;              // the library's
  std::string_view name;  // English, for --help
  EqualStart equalStart = EqualStart::kNone;
};

// clang-format off
inline constexpr std::array<HouseSystemInfo, 21> kHouseSystems = {{
    {HouseSystem::kPlacidus,       "placidus",      'P', "Placidus"},
    {HouseSystem::kKoch,           "koch",          'K', "Koch"},
    {HouseSystem::kPorphyry,       "porphyry",      'O', "Porphyry"},
    {HouseSystem::kRegiomontanus,  "regiomontanus", 'R', "Regiomontanus"},
    {HouseSystem::kCampanus,       "campanus",      'C', "Campanus"},
    {HouseSystem::kEqual,          "equal",         'A', "Equal (from the Ascendant)", EqualStart::kAscendant},
    {HouseSystem::kWholeSign,      "whole-sign",    'W', "Whole Sign", EqualStart::kAscendantSign},
    {HouseSystem::kAlcabitius,     "alcabitius",    'B', "Alcabitius"},
    {HouseSystem::kMorinus,        "morinus",       'M', "Morinus"},
    {HouseSystem::kTopocentric,    "topocentric",   'T', "Topocentric"},
    {HouseSystem::kMeridian,       "meridian",      'X', "Meridian (axial rotation)"},
    {HouseSystem::kVehlow,         "vehlow",        'V', "Vehlow equal", EqualStart::kBeforeAscendant},
    {HouseSystem::kSripati,        "sripati",       'S', "Sripati"},
    {HouseSystem::kKrusinski,      "krusinski",     'U', "Krusinski"},
    {HouseSystem::kHorizon,        "horizon",       'H', "Horizon (azimuthal)"},
    {HouseSystem::kApc,            "apc",           'Y', "APC"},
    {HouseSystem::kPullenDelta,    "pullen-sd",     'L', "Pullen sinusoidal delta"},
    {HouseSystem::kPullenRatio,    "pullen-sr",     'Q', "Pullen sinusoidal ratio"},
    {HouseSystem::kCarter,         "carter",        'F', "Carter poli-equatorial"},
    {HouseSystem::kEqualMidheaven, "equal-mc",      'D', "Equal from the Midheaven", EqualStart::kMidheaven},
    {HouseSystem::kEqualAries,     "equal-aries",   'N', "Equal from 0 Aries", EqualStart::kAries},
}};
// clang-format on

// The library also takes 'E' for its equal houses from the Ascendant.
inline constexpr char kEqualSecondCode = 'E';

// The table's row of a system.
const HouseSystemInfo& HouseSystemRow(HouseSystem system);

// The system a word names (any case), or a one-letter code of the library (any case); empty
// for anything else.
std::optional<HouseSystem> HouseSystemNamed(std::string_view text);

// "placidus, koch, ..." in the table's order, for the line that refuses an unknown word.
std::string HouseSystemWords();

// Why ComputeHouseCusps gave cusps or not.
enum class HouseCuspStatus {
  kMade,
  kInputNotFinite,      // a frame value that is not a number or infinite
  kLatitudeBeyondPole,  // beyond 90 degrees either way
  kNoCusps,             // neither the system nor Porphyry gave finite cusps
};

struct HouseCusps {
  HouseCuspStatus status = HouseCuspStatus::kMade;
  std::array<double, kHouseCount + 1> cusp{};  // [1..12] in [0, 360); all 0 when not made
  double ascendant = 0;                        // the library's angles for the same frame
  double midheaven = 0;
  HouseSystem asked = HouseSystem::kPlacidus;
  HouseSystem used = HouseSystem::kPlacidus;  // Porphyry when `asked` had no answer
  bool fellBack = false;                      // used differs from asked
};

// The cusps of `system` for a sky frame in degrees (north latitude positive), from the
// library's house routine. Where the library cannot give that system (Placidus and Koch
// within the polar circles) or gives a value that is not finite, Porphyry's, flagged. Never
// NaN: input that is not finite or a latitude beyond 90 degrees gives a status and zeros.
HouseCusps ComputeHouseCusps(HouseSystem system, double armcDegrees, double latitudeDegrees,
                             double obliquityDegrees);

// Twelve houses of 30 degrees, cusp 1 at `first` (any value), each reduced to [0, 360).
std::array<double, kHouseCount + 1> EqualHouseCusps(double first);

// Cusp 1 of a system of equal houses (`start` not kNone) for the given angles, in the
// zodiac they are counted in.
double EqualFirstCusp(EqualStart start, double ascendant, double midheaven);

}  // namespace astrocore
