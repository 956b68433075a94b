// A made chart drawn with another house system, or counted in a sidereal zodiac, from the
// sky frame and the moment it records.
#pragma once

#include <string>

#include "astrocore/chart.h"

namespace astrocore {

// Two angles closer than this (degrees) are the same angle rounded two ways.
inline constexpr double kSameAngle = 1e-6;

// Replaces the cusps of a made chart with those of `system` from its frame, in its zodiac,
// then the houses of the bodies, and says so in chart.houses. Placidus keeps the chart's own
// cusps where it has an answer. Where the system has none at the latitude (Placidus and Koch
// within the polar circles) the cusps are Porphyry's, flagged. Systems of equal houses start
// from the chart's own angles (Whole Sign from the sign of its Ascendant in its zodiac), the
// others' cusps are the library's. Cusps 1 and 10 are the chart's Ascendant and Midheaven bit
// for bit where they agree with them to kSameAngle, so the angles lie in houses 1 and 10.
// Within the polar circles the library's cusp 1 or 10 can lie opposite the chart's angle
// (the mean charts' own Ascendant there is at times the ecliptic's other crossing of the
// horizon, and some systems take the lower meridian for cusp 10); the library's cusps stand
// then. Any status but kMade (a latitude beyond the poles, a frame value that is not finite)
// leaves the chart unchanged.
HouseCuspStatus UseHouseSystem(HouseSystem system, ChartRecord& chart);

// Counts every longitude of a tropical chart (bodies 1..15 and cusps 1..12) in the sidereal
// zodiac of `ayanamsa`: each less the ayanamsa at the chart's moment for its equinox (see
// AyanamsaAt), in [0, 360), and says so in chart.zodiac. The distances between longitudes,
// and so the aspects and the houses of the bodies, stay as they were; only cusps tied to the
// signs (Whole Sign, equal from 0 Aries) are drawn again in the new zodiac. False, with the
// library's reason in `error` and the chart unchanged, where there is no ayanamsa for the
// moment.
bool CountSidereal(Ayanamsa ayanamsa, ChartRecord& chart, std::string& error);

}  // namespace astrocore
