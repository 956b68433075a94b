// The console questions that set the animation clock.
#pragma once

#include <optional>

#include "chartanim/clock.h"
#include "console/console.h"

namespace chartanim {

inline constexpr const char* kPlaceExample = "BRAILA: Lon(E):-27.58, Lat(N):45.20";

// The step goes at most 366 days (a leap year) either way, in minutes: a larger one only
// skips years, and a huge one would leave the calendar.
inline constexpr double kLargestStepMinutes = 366 * 24 * 60;

// The step in minutes, finite and at most kLargestStepMinutes either way.
std::optional<console::AnswerFault> StepFault(double stepMinutes);

// Asks for the date, the local time, the step in minutes and the place, in that order,
// and returns the clock of the first frame (zone fixed at kZoneDifference).
AnimationClock ReadAnimationClock(console::Console& con);

}  // namespace chartanim
