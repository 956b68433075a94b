// Each program's entry on any dialogue answers and window keys, and the state pieces of
// biorhythm and the planetarium stepped without a window.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "biorhythm/day_count.h"
#include "biorhythm/dialogue.h"
#include "biorhythm/key_loop.h"
#include "biorhythm/program.h"
#include "calendar/month_lengths.h"
#include "chartanim/dialogue.h"
#include "chartanim/program.h"
#include "chartquestions/chart_questions.h"
#include "console/console.h"
#include "fuzz/fuzz_support.h"
#include "natalchart/program.h"
#include "planetarium/frame.h"
#include "planetarium/program.h"
#include "planetarium/view_keys.h"
#include "wingraph/wingraph.h"

namespace fuzzharness {

// A program with a console dialogue, run whole on the input: status 1 exactly when an answer
// failed, and its window closed at the end.
template <int (*run)(console::Console&, wingraph::Device&)>
inline void FuzzDialogueProgram(const std::uint8_t* data, std::size_t size, int keyBytes) {
  const DialogueInput input = SplitDialogueInput(data, size, keyBytes, false);
  setenv("WINGRAPH_KEYS", input.keys.c_str(), 1);
  FuzzConsole fc(input.console, input.consoleSize, input.flags);
  wingraph::Device dev;
  Require(run(fc.con, dev) == (console::InputFailed(fc.con) ? 1 : 0),
          "the program ends with status 1 exactly when an answer failed");
  Require(!wingraph::IsGraphOpen(dev), "the program closes its window");
}

inline int RunNatalChartDefault(console::Console& con, wingraph::Device& dev) {
  return natalchart::RunNatalChart(con, dev);
}

inline int RunChartAnimDefault(console::Console& con, wingraph::Device& dev) {
  return chartanim::RunChartAnim(con, dev);
}

inline int RunBiorhythmDefault(console::Console& con, wingraph::Device& dev) {
  return biorhythm::RunBiorhythm(con, dev);
}

// Whether the typed date and place lie in the ranges the dialogue asks for.
inline bool IsPossibleDateAndPlace(const astrocore::ChartInput& typed) {
  using namespace chartquestions;
  return !DayFault(typed.day) && !MonthFault(typed.month) && !YearFault(typed.year) &&
         !DayOfMonthFault(typed.day, typed.month, typed.year) &&
         !LongitudeFault(typed.placeLongitude) && !LatitudeFault(typed.placeLatitude);
}

// The whole program on the input, then its dialogue alone on the same bytes: answers that
// did not fail the run are possible ones.
inline void FuzzNatalChart(const std::uint8_t* data, std::size_t size) {
  FuzzDialogueProgram<RunNatalChartDefault>(data, size, 6);
  const DialogueInput input = SplitDialogueInput(data, size, 6, false);
  FuzzConsole fc(input.console, input.consoleSize, input.flags);
  const astrocore::ChartInput typed = natalchart::ReadChartInput(fc.con).input;
  Require(console::InputFailed(fc.con) ||
              (IsPossibleDateAndPlace(typed) && !chartquestions::LocalTimeFault(typed.localTime)),
          "a run that did not fail has a possible date, time and place");
}

inline void FuzzChartAnim(const std::uint8_t* data, std::size_t size) {
  FuzzDialogueProgram<RunChartAnimDefault>(data, size, 6);
  const DialogueInput input = SplitDialogueInput(data, size, 6, false);
  FuzzConsole fc(input.console, input.consoleSize, input.flags);
  const chartanim::AnimationClock clock = chartanim::ReadAnimationClock(fc.con);
  // The clock keeps the typed time split into its hour and minutes.
  Require(console::InputFailed(fc.con) ||
              (IsPossibleDateAndPlace(clock.input) && clock.input.localTime >= 0 &&
               clock.input.localTime <= 23 && clock.minutes < 60 &&
               !chartanim::StepFault(clock.stepMinutes)),
          "a run that did not fail has a possible date, time, step and place");
}

inline bool IsRealDate(const biorhythm::Date& date) {
  return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= calendar::JulianMonthLength(date.year, date.month);
}

// The whole program on the input, then its state pieces without a window: the dialogue
// on the same bytes, and the key codes taken as commands on the dates it gave.
inline void FuzzBiorhythm(const std::uint8_t* data, std::size_t size) {
  FuzzDialogueProgram<RunBiorhythmDefault>(data, size, 24);
  const DialogueInput input = SplitDialogueInput(data, size, 24, false);
  FuzzConsole fc(input.console, input.consoleSize, input.flags);
  biorhythm::ProgramState state = biorhythm::RunDialogue(fc.con);
  Require(IsRealDate(state.birth) && IsRealDate(state.current), "the dialogue gives real dates");
  static constexpr biorhythm::KeyCommand kCommands[] = {
      biorhythm::KeyCommand::kNone, biorhythm::KeyCommand::kForward, biorhythm::KeyCommand::kBack,
      biorhythm::KeyCommand::kQuit};
  for (int i = 0; i < input.keyCount; ++i) {
    biorhythm::ApplyKeyCommand(state, kCommands[input.keyCodes[i] % std::size(kCommands)]);
    Require(IsRealDate(state.current), "the arrows keep the current date real");
  }
}

// A start state from 16 bytes: any finite model time, a zoom within the range the keys
// keep it in.
inline planetarium::PlanetariumState StartState(const std::uint8_t* bytes) {
  planetarium::PlanetariumState state;
  double modelTime = 0;
  double zoom = 0;
  std::memcpy(&modelTime, bytes, sizeof modelTime);
  std::memcpy(&zoom, bytes + 8, sizeof zoom);
  state.realTime = false;
  state.modelTime = std::isfinite(modelTime) ? modelTime : 0.0;
  zoom = std::fabs(zoom);
  state.zoom = std::isfinite(zoom) && zoom >= DBL_MIN ? zoom : planetarium::kStartZoom;
  return state;
}

// The whole program on the key codes (255 lets a frame pass without a key), then the same
// codes stepped frame by frame on a page without a window, from the program's own start
// state or one taken from the input.
inline void FuzzPlanetarium(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return;
  planetarium::PlanetariumState state;
  std::size_t pos = 1;
  if ((data[0] & 1) != 0 && size >= 17) {
    state = StartState(data + 1);
    pos = 17;
  }
  constexpr std::size_t kMaxCodes = 48;
  const std::size_t codeCount = std::min(size - pos, kMaxCodes);
  const std::uint8_t* codes = data + pos;
  std::string keys;
  for (std::size_t i = 0; i < codeCount; ++i) {
    if (!keys.empty()) keys += ',';
    keys += codes[i] == 0xFF ? std::string(".") : std::to_string(codes[i]);
  }
  setenv("WINGRAPH_KEYS", keys.c_str(), 1);
  {
    wingraph::Device dev;
    Require(planetarium::RunPlanetarium(dev) == 0, "planetarium ends with status 0");
    Require(!wingraph::IsGraphOpen(dev), "planetarium closes its window at Esc");
  }

  wingraph::Device page = wingraph::MakeMemoryDevice(800, 600);
  for (std::size_t i = 0; i <= codeCount; ++i) {
    planetarium::DrawFrame(page, state);
    Require(state.page == 0 || state.page == 1, "frames flip between pages 0 and 1");
    Require(state.zoom >= DBL_MIN && state.zoom <= DBL_MAX, "the zoom stays usable");
    if (i == codeCount || codes[i] == 0xFF) continue;
    if (planetarium::HandleKey(state, codes[i]) == planetarium::KeyOutcome::kQuit) break;
  }
}

}  // namespace fuzzharness
