// Splitting a longitude into sign, degrees, minutes and seconds.
#include "chartdraw/split_longitude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace chartdraw {
namespace {

// One expected split of a longitude. `sign` runs 1 to 12, and `degrees` are counted within that
// sign. A `sign` of 0 means only `whole` and the sign's range are checked.
struct Case {
  const char* what;
  double lon;
  int whole, sign, degrees, minutes, seconds;
};

// Degrees plus minutes and seconds, for building longitudes with a chosen seconds fraction.
constexpr double Dms(double d, double m, double s) {
  // Builds a longitude from degrees, minutes and seconds, so a case can set its seconds fraction
  // exactly. For example, Dms(10, 20, 30.8) is 10 + 20/60 + 30.8/3600, about 10.341889.
  return d + m / 60 + s / 3600;
}

// Worked example: 45.5125 has whole part 45 and lies in 30..60, so sign 2 at 15 degrees. Its
// fraction .5125 × 60 is 30.75, giving 30 minutes. The remaining .75 × 60 gives 45 seconds.
TEST(SplitLongitude, SplitsIntoSignDegreesMinutesAndSeconds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"zero", 0, 0, 1, 0, 0, 0},
      {"no carry into the next sign", 29.9999, 29, 1, 29, 59, 59},
      {"exactly 30 begins the second sign", 30, 30, 2, 0, 0, 0},
      {"worked example", 45.5125, 45, 2, 15, 30, 45},
      {"seconds fraction 0.8 is not rounded up", Dms(10, 20, 30.8), 10, 1, 10, 20, 30},
      {"seconds fraction 0.85 is", Dms(10, 20, 30.85), 10, 1, 10, 20, 31},
      {"59 seconds and more show 60 without carry", Dms(10, 20, 59.9), 10, 1, 10, 20, 60},
      {"negative splits as its absolute value", -45.5125, 45, 2, 15, 30, 45},
      {"last sign", 359.5, 359, 12, 29, 30, 0},
      {"a full turn is 0 of the first sign", 360, 0, 1, 0, 0, 0},
      {"beyond a full turn starts again", 375.25, 15, 1, 15, 15, 0},
      {"negative full turn", -360, 0, 1, 0, 0, 0},
      {"huge", 1e300, static_cast<int>(std::fmod(1e300, 360.0)), 0, 0, 0, 0},
      {"NaN", nan, 0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const LongitudeParts p = SplitLongitude(c.lon);
    EXPECT_EQ(p.whole, c.whole) << c.what;
    // Only the huge case sets sign 0, because it pins nothing beyond the whole part and the sign
    // range.
    if (c.sign != 0) {
      EXPECT_EQ(p.sign, c.sign) << c.what;
      EXPECT_EQ(p.degrees, c.degrees) << c.what;
      EXPECT_EQ(p.minutes, c.minutes) << c.what;
      EXPECT_EQ(p.seconds, c.seconds) << c.what;
    }
    // Every result, including those for NaN and huge input, must still have a sign in 1..12.
    EXPECT_GE(p.sign, 1) << c.what;
    EXPECT_LE(p.sign, 12) << c.what;
  }
}

}  // namespace
}  // namespace chartdraw
