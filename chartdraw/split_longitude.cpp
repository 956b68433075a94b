// A longitude split into sign, degrees, minutes and seconds.
#include "chartdraw/split_longitude.h"

#include <cmath>

#include "astrocore/angles.h"

namespace chartdraw {

LongitudeParts SplitLongitude(double lon) {
  // A full turn or more (a cusp rounded up to 360) starts the circle again, so there is no
  // thirteenth sign; NaN splits as 0. Below a full turn the reduction is the value itself.
  const double magnitude = std::fabs(lon);
  const double a = magnitude < 360 ? magnitude : astrocore::ReduceDegrees(magnitude);
  const double W = std::trunc(a);
  const double q = W / 30;
  const double s = std::trunc(q) + 1;
  const double d = std::trunc((q - std::trunc(q)) * 30 + 0.5);
  const double mm = (a - W) * 60;
  const double m = std::trunc(mm);
  const double ss = (mm - std::trunc(mm)) * 60;
  // Packed and unpacked in sexagesimal steps: 5/6 of a second or more counts one up, and
  // 59 such seconds show as 60 without carrying into the minutes.
  const double p = std::trunc(mm) + std::trunc(ss) / 100 + (ss - std::trunc(ss)) * 60 / 10000;
  const double t = (p - std::trunc(p)) * 100;
  const double sec = std::trunc(t + 0.5);

  LongitudeParts parts;
  parts.whole = static_cast<int>(W);
  parts.sign = static_cast<int>(s);
  parts.degrees = static_cast<int>(d);
  parts.minutes = static_cast<int>(m);
  parts.seconds = static_cast<int>(sec);
  return parts;
}

}  // namespace chartdraw
