// Mean elliptic orbits: a table row's elements as polynomials in time, and Kepler's equation
// solved for the heliocentric position of the row's body.
#include "astrocore/orbits.h"

#include <cmath>

#include "astrocore/angles.h"

namespace astrocore {

namespace {

double Polynomial(const OrbitRow& row, int first, double T) {
  return row[first] + row[first + 1] * T + row[first + 2] * (T * T);
}

}  // namespace

OrbitPosition SolveOrbit(const OrbitRow& row, double T) {
  const double M = Radians(std::fmod(Polynomial(row, kM0, T), 360.0));
  const double e = Polynomial(row, kE0, T);
  const double a = row[kA];
  double E = M;
  // Exactly five rounds, converged or not: the eccentric orbits keep what is left.
  for (int round = 0; round < 5; ++round) E = M + e * std::sin(E);

  OrbitPosition pos;
  const double cosE = std::cos(E);
  pos.r = a * (1 - e * cosE);
  const double x = a * (cosE - e);
  double y = a * std::sqrt(1 - e * e) * std::sin(E);
  if (y == 0) y = 0.0000000017;  // so that x < 0 on the axis gives pi
  const double v = DirectionAngle(x, y);

  const double u = Degrees(v) + Polynomial(row, kW0, T);
  const double N = Polynomial(row, kN0, T);
  const double lOrbit = ReduceDegrees(N + u);
  const double i = Radians(Polynomial(row, kI0, T));

  double q = std::atan(Tan(Radians(lOrbit - N)) * std::cos(i));
  if (q < 0) q += kPi;
  double lh = N + Degrees(q);
  // The arctangent leaves a half turn open; the orbit longitude tells which half.
  if (std::fabs(lOrbit - lh) > 10) lh = lh - 180;
  pos.lh = ReduceDegrees(lh);

  pos.b = std::atan(Tan(i) * std::sin(Radians(pos.lh - N)));
  const double lhRad = Radians(pos.lh);
  const double cosB = std::cos(pos.b);
  pos.x = pos.r * cosB * std::cos(lhRad);
  pos.y = pos.r * cosB * std::sin(lhRad);
  pos.z = pos.r * std::sin(pos.b);
  return pos;
}

OrbitPosition EarthOrbit(double T) {
  return SolveOrbit(OrbitalElements[kEarthRow], T);
}

}  // namespace astrocore
