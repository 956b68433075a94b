// Mercury to Pluto: mean elliptic orbits seen from the Earth, and the direction of motion by
// the stationary-point rule of circular orbits.
#pragma once

#include "astrocore/chart.h"
#include "astrocore/orbits.h"

namespace astrocore {

// Fills bodyLongitude and bodyMotion of the bodies kFirstOrbitBody to kLastOrbitBody.
void PlanetLongitudes(double T, const OrbitPosition& earth, ChartRecord& chart);

}  // namespace astrocore
