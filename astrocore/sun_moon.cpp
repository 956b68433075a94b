// The Moon's longitude from its mean arguments and a sixteen-term series, and the Sun's from
// the Earth's mean orbit.
#include "astrocore/sun_moon.h"

#include <cmath>

#include "astrocore/angles.h"

namespace astrocore {

namespace {

double SinDegrees(double degrees) {
  return std::sin(Radians(degrees));
}

}  // namespace

// Each argument is a quadratic in the centuries T and stays in seconds of arc, unreduced, so at
// large T its value runs far past one turn.
LunarArguments MeanLunarArguments(double T) {
  const double T2 = T * T;
  LunarArguments args;
  args.lm = 973563 + 1732564379 * T - 4 * T2;
  args.ps = 1012395 + 6189 * T;
  args.om = 933060 - 6962911 * T + 7.5 * T2;
  args.pm = 1203586 + 14648523 * T - 37 * T2;
  args.dm = 1262655 + 1602961611 * T - 5 * T2;
  return args;
}

double MoonLongitude(const LunarArguments& args) {
  // The series arguments are differences of the mean arguments, turned from seconds of arc into
  // degrees for SinDegrees.
  const double l = (args.lm - args.pm) / 3600;
  const double ls = (args.lm - args.dm - args.ps) / 3600;
  const double F = (args.lm - args.om) / 3600;
  const double D = args.dm / 3600;
  // The terms' coefficients and so S are in seconds of arc, the same unit as lm, to which S is
  // added.
  const double S =
      22639.6 * SinDegrees(l) - 4586.4 * SinDegrees(l - 2 * D) + 2369.9 * SinDegrees(2 * D) +
      769.0 * SinDegrees(2 * l) - 669.0 * SinDegrees(ls) - 411.6 * SinDegrees(2 * F) -
      212.0 * SinDegrees(2 * l - 2 * D) - 206.0 * SinDegrees(ls + l - 2 * D) +
      192.0 * SinDegrees(2 * D + l) - 165.0 * SinDegrees(ls - 2 * D) + 148.0 * SinDegrees(l - ls) -
      125.0 * SinDegrees(D) - 110.0 * SinDegrees(ls + l) - 55.0 * SinDegrees(2 * F - 2 * D) -
      45.0 * SinDegrees(2 * F + l) + 40.0 * SinDegrees(l - 2 * F);
  return ReduceDegrees((S + args.lm) / 3600);
}

double MoonLongitude(double T) {
  return MoonLongitude(MeanLunarArguments(T));
}

// The Sun seen from the Earth lies opposite the Earth seen from the Sun: a heliocentric longitude
// of 100 gives 280.
double SunLongitude(const OrbitPosition& earth) {
  return ReduceDegrees(earth.lh + 180);
}

}  // namespace astrocore
