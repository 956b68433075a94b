// The animated chart's questions: date, local time, step and place (or the place --place
// found), each answer within its range.
#include "chartanim/dialogue.h"

#include <cmath>

#include "chartquestions/chart_questions.h"
#include "textcore/cp437_literal.h"

namespace chartanim {

namespace {

// Writes the example line, then asks the longitude and the latitude in that order; both end up in
// `typed` as the dot notation the prompts show.
void ReadTypedPlace(console::Console& con, astrocore::ChartInput& typed) {
  // Only a hint of the notation: the coordinates are not used unless typed.
  console::WriteLine(con, kPlaceExample);
  typed.placeLongitude = chartquestions::AskLongitude(con, "Longitudine (E-) (GGG.MM):");
  typed.placeLatitude = chartquestions::AskLatitude(con, "Latitudine (S-) (GG.MM):");
}

// With --place, one line naming the place stands in for the example and both questions, and the
// coordinates come from the atlas entry instead.
void TakePlaceFromOption(console::Console& con, const chartplace::ChosenPlace& place,
                         astrocore::ChartInput& typed) {
  console::WriteLine(con, chartplace::PlaceLine(place));
  typed.placeLongitude = place.placeLongitude;
  typed.placeLatitude = place.placeLatitude;
}

}  // namespace

// The range check is written so that a value that is not a number fails it (every comparison with
// NaN is false), and so does an infinite one. Example: 527040 (366*24*60) passes, while 527041 and
// -527041 get the fault.
std::optional<console::AnswerFault> StepFault(double stepMinutes) {
  using textcore::literals::operator""_cp437;
  if (std::fabs(stepMinutes) <= kLargestStepMinutes) return std::nullopt;
  return console::AnswerFault{
      "Intervalul este de la -527040 la 527040 de minute (366 de zile); mai încearcă o dată."_cp437,
      "a step is -527040 to 527040 minutes, 366 days either way"};
}

AnimationAnswers ReadAnimationAnswers(console::Console& con, const chartplace::ChosenPlace* place) {
  AnimationAnswers answers;
  astrocore::ChartInput& typed = answers.typed;
  // Date and local time first, then the step, then the place: the order the help text lists the
  // questions in.
  chartquestions::AskDateAndTime(con, typed);
  console::WritePrompt(con, "Intervalul in minute cu care ma deplasez in timp:");
  answers.stepMinutes = console::ReadCheckedReal(con, StepFault);
  if (place != nullptr) {
    TakePlaceFromOption(con, *place, typed);
  } else {
    ReadTypedPlace(con, typed);
  }
  return answers;
}

// No place is passed, so the coordinates are always asked, and the zone stays the fixed
// kZoneDifference that StartClock sets.
AnimationClock ReadAnimationClock(console::Console& con) {
  const AnimationAnswers answers = ReadAnimationAnswers(con);
  return StartClock(answers.typed, answers.stepMinutes);
}

}  // namespace chartanim
