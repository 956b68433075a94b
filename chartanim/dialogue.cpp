// The animated chart's questions: date, local time, step and place, read into the animation
// clock.
#include "chartanim/dialogue.h"

namespace chartanim {

namespace {

void ReadTypedPlace(console::Console& con, astrocore::ChartInput& typed) {
  // Only a hint of the notation: the coordinates are not used unless typed.
  console::WriteLine(con, kPlaceExample);
  console::WritePrompt(con, "Longitudine (E-) (GGG.MM):");
  typed.placeLongitude = console::ReadReal(con);
  console::WritePrompt(con, "Latitudine (S-) (GG.MM):");
  typed.placeLatitude = console::ReadReal(con);
}

void TakePlaceFromOption(console::Console& con, const chartplace::ChosenPlace& place,
                         astrocore::ChartInput& typed) {
  console::WriteLine(con, chartplace::PlaceLine(place));
  typed.placeLongitude = place.placeLongitude;
  typed.placeLatitude = place.placeLatitude;
}

}  // namespace

AnimationAnswers ReadAnimationAnswers(console::Console& con, const chartplace::ChosenPlace* place) {
  AnimationAnswers answers;
  astrocore::ChartInput& typed = answers.typed;
  console::WritePrompt(con, "Ziua=");
  typed.day = console::ReadReal(con);
  console::WritePrompt(con, "Luna=");
  typed.month = console::ReadReal(con);
  console::WritePrompt(con, "Anul=");
  typed.year = console::ReadReal(con);
  console::WritePrompt(con, "Ora locala (OO.MM(SS/6)):");
  typed.localTime = console::ReadReal(con);
  console::WritePrompt(con, "Intervalul in minute cu care ma deplasez in timp:");
  answers.stepMinutes = console::ReadReal(con);
  if (place != nullptr) {
    TakePlaceFromOption(con, *place, typed);
  } else {
    ReadTypedPlace(con, typed);
  }
  return answers;
}

AnimationClock ReadAnimationClock(console::Console& con) {
  const AnimationAnswers answers = ReadAnimationAnswers(con);
  return StartClock(answers.typed, answers.stepMinutes);
}

}  // namespace chartanim
