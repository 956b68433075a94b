// A longitude split into sign, degrees, minutes and seconds.
#pragma once

namespace chartdraw {

struct LongitudeParts {
  int whole = 0;    // W, whole degrees of |lon|
  int sign = 1;     // s, 1..12
  int degrees = 0;  // d, degrees within the sign
  int minutes = 0;  // m
  int seconds = 0;  // sec, 0..60
};

LongitudeParts SplitLongitude(double lon);

}  // namespace chartdraw
