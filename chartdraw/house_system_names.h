// The house systems' names as the charts write them in Romanian, in the programs' bytes.
#pragma once

#include <string_view>

#include "astrocore/house_systems.h"
#include "textcore/cp437_literal.h"

namespace chartdraw {

using textcore::literals::operator""_cp437;

// The Romanian name of a house system; the proper names stay as they are.
constexpr std::string_view HouseSystemName(astrocore::HouseSystem system) {
  using astrocore::HouseSystem;
  // A value that matches none of the listed cases, such as an integer cast to HouseSystem, falls
  // through to the empty string. Only the names with bytes beyond ASCII carry _cp437, which gives
  // them in the programs' bytes.
  switch (system) {
    case HouseSystem::kPlacidus:
      return "Placidus";
    case HouseSystem::kKoch:
      return "Koch";
    case HouseSystem::kPorphyry:
      return "Porphyry";
    case HouseSystem::kRegiomontanus:
      return "Regiomontanus";
    case HouseSystem::kCampanus:
      return "Campanus";
    case HouseSystem::kEqual:
      // The equal-house kinds differ only by where the houses start: the Ascendant here, the
      // Midheaven and 0° Aries further down, and Vehlow's own variant.
      return "Egale (de la Ascendent)";
    case HouseSystem::kWholeSign:
      return "Semne întregi"_cp437;
    case HouseSystem::kAlcabitius:
      return "Alcabitius";
    case HouseSystem::kMorinus:
      return "Morinus";
    case HouseSystem::kTopocentric:
      return "Topocentric";
    case HouseSystem::kMeridian:
      return "Meridian";
    case HouseSystem::kVehlow:
      return "Egale Vehlow";
    case HouseSystem::kSripati:
      return "Sripati";
    case HouseSystem::kKrusinski:
      return "Krusinski";
    case HouseSystem::kHorizon:
      return "Orizont (azimutale)";
    case HouseSystem::kApc:
      return "APC";
    case HouseSystem::kPullenDelta:
      return "Pullen (delta sinusoidal)";
    case HouseSystem::kPullenRatio:
      return "Pullen (raport sinusoidal)";
    case HouseSystem::kCarter:
      return "Carter (poli-ecuatoriale)";
    case HouseSystem::kEqualMidheaven:
      return "Egale (de la Mijlocul cerului)";
    case HouseSystem::kEqualAries:
      return "Egale (de la 0° Berbec)"_cp437;
  }
  // Reached only by a value outside the listed cases; callers then get an empty name.
  return "";
}

}  // namespace chartdraw
