// The console questions that set the animation clock.
#pragma once

#include <optional>

#include "astrocore/chart.h"
#include "chartanim/clock.h"
#include "chartplace/place_option.h"
#include "console/console.h"

namespace chartanim {

inline constexpr const char* kPlaceExample = "BRAILA: Lon(E):-27.58, Lat(N):45.20";

// The step goes at most 366 days (a leap year) either way, in minutes: a larger one only
// skips years, and a huge one would leave the calendar.
inline constexpr double kLargestStepMinutes = 366 * 24 * 60;

// The step in minutes, finite and at most kLargestStepMinutes either way.
std::optional<console::AnswerFault> StepFault(double stepMinutes);

// The answers as typed: the date, the local time (OO.MM(SS/6)) and the place, and the step.
struct AnimationAnswers {
  astrocore::ChartInput typed;  // zoneDifference is not asked: 0
  double stepMinutes = 0;
};

// Asks for the date, the local time, the step in minutes and the place, in that order, each
// answer within its range. With a place --place found, one line names it instead of the
// example and the place questions.
AnimationAnswers ReadAnimationAnswers(console::Console& con,
                                      const chartplace::ChosenPlace* place = nullptr);

// The clock of the first frame for the typed answers (zone fixed at kZoneDifference).
AnimationClock ReadAnimationClock(console::Console& con);

}  // namespace chartanim
