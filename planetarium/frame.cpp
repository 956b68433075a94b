// One frame: the model time from the clock when it follows it, the page flip, the clear and
// the scene.
#include "planetarium/frame.h"

#include <string>

#include "planetarium/clock_line.h"
#include "planetarium/model_time.h"
#include "planetarium/scene.h"

namespace planetarium {

void DrawFrame(wingraph::Device& dev, PlanetariumState& state) {
  if (state.realTime) state.modelTime = ModelTimeNow();
  const std::string clockLine = BuildClockLine(state.modelTime, state.birthDate);
  wingraph::SetActivePage(dev, state.page);
  state.page = 1 - state.page;
  wingraph::SetVisualPage(dev, state.page);
  wingraph::ClearDevice(dev);
  DrawScene(dev, state.modelTime, state.zoom, clockLine);
}

}  // namespace planetarium
