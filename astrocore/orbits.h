// Mean elliptic orbits: the table of orbital elements of the Earth and the planets, and the
// solution that turns one row of it into a heliocentric position.
#pragma once

#include <array>

#include "astrocore/chart.h"

namespace astrocore {

// Sixteen numbers of one orbit, each element a polynomial x0 + x1 T + x2 T^2 in the
// centuries T; the semi-major axis is a single constant.
using OrbitRow = std::array<double, 16>;
enum OrbitColumn : int {
  kM0,
  kM1,
  kM2,  // mean anomaly, degrees
  kE0,
  kE1,
  kE2,  // eccentricity
  kA,   // semi-major axis, astronomical units
  kW0,
  kW1,
  kW2,  // argument of perihelion, degrees
  kN0,
  kN1,
  kN2,  // longitude of the ascending node, degrees
  kI0,
  kI1,
  kI2,  // inclination, degrees
};

// The Earth's row gives the Sun; every other planet with an orbit has the row before its body
// number.
inline constexpr int kEarthRow = 1;
inline constexpr int kFirstOrbitBody = kMercury;
inline constexpr int kLastOrbitBody = kPluto;
// The row of OrbitalElements of a body kFirstOrbitBody..kLastOrbitBody.
constexpr int OrbitRowOf(int body) {
  return body - 1;
}

// Row 1 is the Earth, rows 2 to 9 are Mercury to Pluto; row 0 is unused.
// Columns: M0 M1 M2, e0 e1 e2, a, w0 w1 w2, N0 N1 N2, i0 i1 i2.
// clang-format off
inline constexpr std::array<OrbitRow, OrbitRowOf(kLastOrbitBody) + 1> OrbitalElements = {{
    {},
    {358.47584, 35999.0498, -0.00015, 0.016751, -0.000041, 0, 1.00000013, 101.22083, 1.71918, 0.00045, 0, 0, 0, 0, 0, 0},
    {102.27938, 149472.515, 0, 0.205614, 0.00002, 0, 0.387098, 28.75375, 0.37028, 0.00012, 47.14594, 1.1852, 0.00017, 7.00288, 0.00186, -0.00001},
    {212.60322, 58517.8039, 0.00129, 0.00682, -0.00004, 0, 0.723332, 54.38419, 0.50819, -0.00139, 75.77965, 0.89985, 0.00041, 3.39363, 0.001, 0},
    {319.5293, 19139.8585, 0.00018, 0.09331, 0.00009, 0, 1.52369, 285.43176, 1.06977, 0.00013, 48.78644, 0.77099, 0, 1.85033, -0.00068, 0.00001},
    {225.32833, 3034.69202, -0.00072, 0.04833, 0.00016, 0, 5.202561, 273.27754, 0.59943, 0.0007, 99.44338, 1.01053, 0.00035, 1.30874, -0.005696, 0},
    {175.46622, 1221.55147, -0.0005, 0.05589, -0.00035, 0, 9.55475, 338.30777, 1.08522, 0.00098, 112.79039, 0.873195, -0.00015, 2.49252, -0.00392, -0.00002},
    {72.64882, 428.37911, 0.00008, 0.046344, -0.00003, 0, 19.21814, 98.07155, 0.98577, -0.00107, 73.4771, 0.49867, 0.00131, 0.77246, 0.00063, 0.00004},
    {37.73067, 218.46134, -0.00007, 0.008997, 0, 0, 30.10957, 276.04597, 0.32564, 0.00014, 130.68136, 1.09894, 0.000249, 1.77924, -0.00954, 0},
    {229.94722, 144.91306, 0, 0.24864, 0, 0, 39.51774, 113.52139, 0, 0, 108.95444, 1.39601, 0.00031, 17.14678, 0, 0},
}};
// clang-format on

// Heliocentric position on one mean orbit.
struct OrbitPosition {
  double r = 0;   // distance, astronomical units
  double lh = 0;  // ecliptic longitude, degrees in [0, 360)
  double b = 0;   // ecliptic latitude, radians
  double x = 0;   // rectangular ecliptic coordinates, astronomical units
  double y = 0;
  double z = 0;
};

OrbitPosition SolveOrbit(const OrbitRow& row, double T);

// The Earth's orbit, whose position the planets need to be seen from the Earth.
OrbitPosition EarthOrbit(double T);

}  // namespace astrocore
