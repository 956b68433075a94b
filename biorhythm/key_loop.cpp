// The key loop: the arrows step the current date, each new chart shown (and saved when
// asked), Esc ends.
#include "biorhythm/key_loop.h"

#include "biorhythm/chart_screen.h"

namespace biorhythm {

KeyCommand ReadKeyCommand(wingraph::Device& dev) {
  const int key = wingraph::ReadKey(dev);
  if (key == wingraph::kKeyEsc) return KeyCommand::kQuit;
  if (key != wingraph::kKeySpecial) return KeyCommand::kNone;
  switch (wingraph::ReadKey(dev)) {
    case wingraph::kKeyLeft:
      return KeyCommand::kForward;  // the curves shift to the left
    case wingraph::kKeyRight:
      return KeyCommand::kBack;
    default:
      return KeyCommand::kNone;
  }
}

bool ApplyKeyCommand(ProgramState& state, KeyCommand command) {
  SetFebruaryLength(state.monthLength, state.current.year);
  switch (command) {
    case KeyCommand::kQuit:
      state.done = true;
      return false;
    case KeyCommand::kForward:
      state.current = StepDayForward(state.current, state.monthLength);
      return true;
    case KeyCommand::kBack:
      state.current = StepDayBack(state.current, state.monthLength);
      return true;
    case KeyCommand::kNone:
      return false;
  }
  return false;
}

void ShowChart(wingraph::Device& dev, const ProgramState& state) {
  DrawBiorhythm(dev, state.monthLength, state.name, state.birth.year, state.birth.month,
                state.birth.day, state.current.year, state.current.month, state.current.day);
}

void SaveShownChart(const wingraph::Device& dev, ProgramState& state) {
  if (state.screens.files.set.folder.empty()) return;
  const fileset::SeriesName stem = {kScreenFile.prefix, kScreenFile.digits};
  vectordraw::CopyShownScreen(dev, state.screens,
                              fileset::NumberedName(stem, state.screens.shown + 1));
}

void RunKeyLoop(wingraph::Device& dev, ProgramState& state) {
  // Without a window every read gives 0 at once and no Esc could ever come.
  while (!state.done && wingraph::IsGraphOpen(dev)) {
    if (ApplyKeyCommand(state, ReadKeyCommand(dev))) {
      wingraph::ClearDevice(dev);
      ShowChart(dev, state);
      SaveShownChart(dev, state);
    }
  }
}

}  // namespace biorhythm
