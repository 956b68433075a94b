// The house systems by name and code, and their cusps from the ephemeris library's house
// routine, with the fall-back to Porphyry and the guards that keep NaN out.
#include "astrocore/house_systems.h"

#include <swephexp.h>

#include <cmath>

#include "astrocore/angles.h"
#include "astrocore/words.h"

namespace astrocore {

namespace {

constexpr char kPorphyryCode = 'O';

// What the library's routine gave for one code: its cusps and angles, or nothing when it
// reported that the system has no answer or gave a value that is not finite.
struct LibraryCusps {
  bool answered = false;
  double cusps[kHouseCount + 1] = {};
  double ascmc[10] = {};
};

LibraryCusps AskLibrary(char code, double armc, double latitude, double obliquity) {
  LibraryCusps got;
  const int status = swe_houses_armc(armc, latitude, obliquity, code, got.cusps, got.ascmc);
  got.answered = status >= 0;
  for (int h = 1; h <= kHouseCount; ++h) got.answered = got.answered && std::isfinite(got.cusps[h]);
  got.answered =
      got.answered && std::isfinite(got.ascmc[SE_ASC]) && std::isfinite(got.ascmc[SE_MC]);
  return got;
}

HouseCusps NoCusps(HouseSystem system, HouseCuspStatus status) {
  HouseCusps result;
  result.status = status;
  result.asked = system;
  result.used = system;
  return result;
}

}  // namespace

const HouseSystemInfo& HouseSystemRow(HouseSystem system) {
  for (const HouseSystemInfo& row : kHouseSystems) {
    if (row.system == system) return row;
  }
  return kHouseSystems[0];
}

std::optional<HouseSystem> HouseSystemNamed(std::string_view text) {
  for (const HouseSystemInfo& row : kHouseSystems) {
    if (SameWordAnyCase(text, row.word)) return row.system;
  }
  if (text.size() == 1) {
    if (SameWordAnyCase(text, {&kEqualSecondCode, 1})) return HouseSystem::kEqual;
    for (const HouseSystemInfo& row : kHouseSystems) {
      if (SameWordAnyCase(text, {&row.code, 1})) return row.system;
    }
  }
  return std::nullopt;
}

std::string HouseSystemWords() {
  std::string words;
  for (const HouseSystemInfo& row : kHouseSystems) {
    if (!words.empty()) words += ", ";
    words += row.word;
  }
  return words;
}

HouseCusps ComputeHouseCusps(HouseSystem system, double armcDegrees, double latitudeDegrees,
                             double obliquityDegrees) {
  if (!std::isfinite(armcDegrees) || !std::isfinite(latitudeDegrees) ||
      !std::isfinite(obliquityDegrees)) {
    return NoCusps(system, HouseCuspStatus::kInputNotFinite);
  }
  if (std::fabs(latitudeDegrees) > 90) return NoCusps(system, HouseCuspStatus::kLatitudeBeyondPole);

  const double armc = ReduceDegrees(armcDegrees);
  HouseCusps result;
  result.asked = system;
  result.used = system;
  LibraryCusps got =
      AskLibrary(HouseSystemRow(system).code, armc, latitudeDegrees, obliquityDegrees);
  if (!got.answered) {
    // The library already puts Porphyry's cusps in place of Placidus' and Koch's, but only
    // says so in its return value: ask for them outright, so the fall-back is ours and told.
    result.used = HouseSystem::kPorphyry;
    result.fellBack = system != HouseSystem::kPorphyry;
    got = AskLibrary(kPorphyryCode, armc, latitudeDegrees, obliquityDegrees);
    if (!got.answered) return NoCusps(system, HouseCuspStatus::kNoCusps);
  }
  for (int h = 1; h <= kHouseCount; ++h) result.cusp[h] = ReduceDegrees(got.cusps[h]);
  result.ascendant = ReduceDegrees(got.ascmc[SE_ASC]);
  result.midheaven = ReduceDegrees(got.ascmc[SE_MC]);
  return result;
}

std::array<double, kHouseCount + 1> EqualHouseCusps(double first) {
  std::array<double, kHouseCount + 1> cusp{};
  for (int h = 1; h <= kHouseCount; ++h) cusp[h] = ReduceDegrees(first + 30 * (h - 1));
  return cusp;
}

double EqualFirstCusp(EqualStart start, double ascendant, double midheaven) {
  switch (start) {
    case EqualStart::kBeforeAscendant:
      return ascendant - 15;
    case EqualStart::kAscendantSign:
      return 30 * std::floor(ReduceDegrees(ascendant) / 30);
    case EqualStart::kMidheaven:
      return midheaven + 90;  // cusp 10 lies nine houses on
    case EqualStart::kAries:
      return 0;
    case EqualStart::kNone:
    case EqualStart::kAscendant:
      break;
  }
  return ascendant;
}

}  // namespace astrocore
