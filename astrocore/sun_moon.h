// The Moon from its mean arguments and a series of sixteen terms; the Sun from the Earth's
// mean elliptic orbit.
#pragma once

#include "astrocore/orbits.h"

namespace astrocore {

// Mean lunar arguments, seconds of arc.
struct LunarArguments {
  double lm = 0;  // mean longitude of the Moon
  double ps = 0;  // mean longitude of the Sun's perigee
  double om = 0;  // mean longitude of the Moon's ascending node
  double pm = 0;  // mean longitude of the Moon's perigee
  double dm = 0;  // mean elongation of the Moon from the Sun
};

LunarArguments MeanLunarArguments(double T);
double MoonLongitude(const LunarArguments& args);
double MoonLongitude(double T);

double SunLongitude(const OrbitPosition& earth);

}  // namespace astrocore
