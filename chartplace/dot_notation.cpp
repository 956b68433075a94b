// Decimal values in the dot notation, found so that reading them back gives the same value.
#include "chartplace/dot_notation.h"

#include <array>
#include <cmath>

#include "astrocore/angles.h"

namespace chartplace {

namespace {

// The doubles on either side of the plain conversion that are tried for an exact way back;
// the conversion's rounding is a few units in the last place at most.
constexpr int kNeighboursTried = 8;

}  // namespace

double DotFromDecimal(double decimal) {
  if (!std::isfinite(decimal)) return decimal;
  const double magnitude = std::fabs(decimal);
  const double whole = std::trunc(magnitude);
  const double plain = whole + (magnitude - whole) * 60 / 100;
  double best = plain;
  double bestError = std::fabs(astrocore::DotMinutesToDecimal(plain) - magnitude);
  double down = plain;
  double up = plain;
  for (int i = 0; i < kNeighboursTried && bestError != 0; ++i) {
    down = std::nextafter(down, 0.0);
    up = std::nextafter(up, HUGE_VAL);
    for (const double candidate : std::array<double, 2>{down, up}) {
      const double error = std::fabs(astrocore::DotMinutesToDecimal(candidate) - magnitude);
      if (error < bestError) {
        best = candidate;
        bestError = error;
      }
    }
  }
  return decimal < 0 ? -best : best;
}

}  // namespace chartplace
