#include "planetarium/program.h"

#include "planetarium/controls.h"

namespace planetarium {

int RunPlanetarium(wingraph::Device& dev, const PlanetariumOptions& options) {
  (void)options;
  if (!wingraph::PrepareGraphFor(kProgramName))
    return 1;  // the glyphs render while the window opens
  wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle);
  PlanetariumState state;
  do {
    DrawFrame(dev, state);
  } while (PollKey(dev, state) == KeyOutcome::kContinue);
  wingraph::CloseGraph(dev);
  return 0;
}

}  // namespace planetarium
