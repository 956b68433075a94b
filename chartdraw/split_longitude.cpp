// A longitude split into sign, degrees, minutes and seconds, with its report line.
#include "chartdraw/split_longitude.h"

#include <cmath>

#include "astrocore/angles.h"
#include "chartdraw/sign_names.h"
#include "textcore/cp437_literal.h"
#include "textcore/number_format.h"

namespace chartdraw {

LongitudeParts SplitLongitude(double lon) {
  // A full turn or more (a cusp rounded up to 360) starts the circle again, so there is no
  // thirteenth sign; NaN splits as 0.
  const double a = astrocore::ReduceDegrees(std::fabs(lon));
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

std::string LongitudeText(std::string_view label, const LongitudeParts& parts) {
  std::string line(label);
  line += ' ';
  line += textcore::FormatReal(parts.degrees, 3, 0);
  line += textcore::kDegreeSign;
  line += ' ';
  line += SignName[parts.sign];
  line += ' ';
  line += textcore::FormatReal(parts.minutes, 3, 0);
  line += '`';
  line += textcore::FormatReal(parts.seconds, 3, 0);
  line += '"';
  line += textcore::FormatReal(parts.whole, 3, 0);
  return line;
}

}  // namespace chartdraw
