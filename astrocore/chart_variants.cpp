// Another house system or the sidereal zodiac applied to a made chart; see chart_variants.h.
#include "astrocore/chart_variants.h"

#include <cmath>

#include "astrocore/angles.h"
#include "astrocore/houses.h"

namespace astrocore {

namespace {

bool SameAngle(double a, double b) {
  return std::fabs(std::remainder(a - b, 360.0)) <= kSameAngle;
}

// Whether the system's cusps hang on the zodiac's signs rather than on the sky.
bool TiedToTheSigns(HouseSystem system) {
  const EqualStart start = HouseSystemRow(system).equalStart;
  return start == EqualStart::kAscendantSign || start == EqualStart::kAries;
}

// The cusps of a system of equal houses from the chart's own angles, in its zodiac.
void PlaceEqualCusps(EqualStart start, ChartRecord& chart) {
  const double first =
      EqualFirstCusp(start, chart.bodyLongitude[kAscendant], chart.bodyLongitude[kMidheaven]);
  const std::array<double, kHouseCount + 1> cusp = EqualHouseCusps(first);
  for (int h = 1; h <= kHouseCount; ++h) chart.houseCusp[h] = cusp[h];
}

// Cusps 1 and 10 that are the chart's Ascendant and Midheaven but for rounding become them
// exactly, so each angle lies in its own house. Within the polar circles the library keeps
// its Ascendant in the quadrant after its Midheaven, and some systems there take the lower
// meridian for cusp 10: a cusp opposite the chart's angle stays as the library gives it.
void PutAnglesOnTheirCusps(ChartRecord& chart) {
  const double ascendant = chart.bodyLongitude[kAscendant];
  const double midheaven = chart.bodyLongitude[kMidheaven];
  if (SameAngle(chart.houseCusp[1], ascendant)) chart.houseCusp[1] = ascendant;
  if (SameAngle(chart.houseCusp[10], midheaven)) chart.houseCusp[10] = midheaven;
}

}  // namespace

HouseCuspStatus UseHouseSystem(HouseSystem system, ChartRecord& chart) {
  const ChartFrame& frame = chart.frame;
  const HouseCusps got = ComputeHouseCusps(system, frame.armc, frame.latitude, frame.obliquity);
  if (got.status != HouseCuspStatus::kMade) return got.status;
  chart.houses = {.asked = system, .used = got.used, .fellBack = got.fellBack};
  // The chart's own Placidus cusps stand wherever Placidus has an answer.
  if (got.used == HouseSystem::kPlacidus) return HouseCuspStatus::kMade;

  const EqualStart start = HouseSystemRow(got.used).equalStart;
  if (start != EqualStart::kNone) {
    PlaceEqualCusps(start, chart);
  } else {
    const double shift = chart.zodiac.ayanamsaDegrees;
    for (int h = 1; h <= kHouseCount; ++h) chart.houseCusp[h] = ReduceDegrees(got.cusp[h] - shift);
  }
  PutAnglesOnTheirCusps(chart);
  BodyHouses(chart);
  return HouseCuspStatus::kMade;
}

bool CountSidereal(Ayanamsa ayanamsa, ChartRecord& chart, std::string& error) {
  const AyanamsaValue value = AyanamsaAt(ayanamsa, chart.frame.julianDayUt, chart.frame.equinox);
  if (!value.made) {
    error = value.error;
    return false;
  }
  for (int body = 1; body <= kBodyCount; ++body) {
    chart.bodyLongitude[body] = ReduceDegrees(chart.bodyLongitude[body] - value.degrees);
  }
  for (int h = 1; h <= kHouseCount; ++h) {
    chart.houseCusp[h] = ReduceDegrees(chart.houseCusp[h] - value.degrees);
  }
  chart.zodiac = {.ayanamsa = ayanamsa, .ayanamsaDegrees = value.degrees};
  if (TiedToTheSigns(chart.houses.used)) {
    PlaceEqualCusps(HouseSystemRow(chart.houses.used).equalStart, chart);
    PutAnglesOnTheirCusps(chart);
    BodyHouses(chart);
  }
  return true;
}

}  // namespace astrocore
