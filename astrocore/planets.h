// Mercury to Pluto: mean elliptic orbits seen from the Earth, and the direction of motion by
// the stationary-point rule of circular orbits.
#pragma once

#include "astrocore/chart.h"
#include "astrocore/orbits.h"

namespace astrocore {

// Fills bodyLongitude and bodyMotion of bodies 3 to 10.
void PlanetLongitudes(double T, const OrbitPosition& earth, ChartRecord& chart);

}  // namespace astrocore
