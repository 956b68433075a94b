// RunPlanetarium: the window opened, then a frame drawn and a key polled until Esc.
#include "planetarium/program.h"

#include "planetarium/frame.h"
#include "planetarium/view_keys.h"

namespace planetarium {

int RunPlanetarium(wingraph::Device& dev, const PlanetariumOptions& options) {
  // Starts the graphics system and the glyphs while the window is still being opened.
  if (!wingraph::PrepareGraphFor(kProgramName)) return 1;
  PlanetariumState state;
  if (options.birthDateGiven) {
    state.birthDate = {options.birthYear, options.birthMonth, options.birthDay};
  }
  if (!wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle)) return 1;
  do {
    DrawFrame(dev, state);
  } while (PollKey(dev, state) == KeyOutcome::kContinue);
  wingraph::CloseGraph(dev);
  return 0;
}

}  // namespace planetarium
