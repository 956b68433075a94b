// The animated chart's questions: date, local time, step and place, read into the animation
// clock, each answer within its range.
#include "chartanim/dialogue.h"

#include <cmath>

#include "chartquestions/chart_questions.h"
#include "textcore/cp437_literal.h"

namespace chartanim {

std::optional<console::AnswerFault> StepFault(double stepMinutes) {
  using textcore::literals::operator""_cp437;
  if (std::fabs(stepMinutes) <= kLargestStepMinutes) return std::nullopt;
  return console::AnswerFault{
      "Intervalul este de la -527040 la 527040 de minute (366 de zile); mai încearcă o dată."_cp437,
      "a step is -527040 to 527040 minutes, 366 days either way"};
}

AnimationClock ReadAnimationClock(console::Console& con) {
  astrocore::ChartInput typed;
  chartquestions::AskDateAndTime(con, typed);
  console::WritePrompt(con, "Intervalul in minute cu care ma deplasez in timp:");
  const double stepMinutes = console::ReadCheckedReal(con, StepFault);
  // Only a hint of the notation: the coordinates are not used unless typed.
  console::WriteLine(con, kPlaceExample);
  typed.placeLongitude = chartquestions::AskLongitude(con, "Longitudine (E-) (GGG.MM):");
  typed.placeLatitude = chartquestions::AskLatitude(con, "Latitudine (S-) (GG.MM):");
  return StartClock(typed, stepMinutes);
}

}  // namespace chartanim
