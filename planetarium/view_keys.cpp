// The view keys: zoom steps that can always be undone, time steps that leave real time, and
// the poll that reads one key without waiting.
#include "planetarium/view_keys.h"

#include <cfloat>

#include "planetarium/orbit_model.h"

namespace planetarium {

namespace {

void StepTime(PlanetariumState& state, double days) {
  state.modelTime += days;
  state.realTime = false;
}

// A zoom that would overflow to infinity or sink to zero could never be undone by the
// opposite key, so such a press is ignored.
void ScaleZoom(PlanetariumState& state, double factor) {
  const double zoom = state.zoom * factor;
  if (zoom >= DBL_MIN && zoom <= DBL_MAX) state.zoom = zoom;
}

}  // namespace

KeyOutcome HandleKey(PlanetariumState& state, int code) {
  switch (code) {
    case wingraph::kKeyEsc:
      return KeyOutcome::kQuit;
    case kKeyZoomIn:
      ScaleZoom(state, 1.1);
      break;
    case kKeyZoomOut:
      ScaleZoom(state, 0.9);
      break;
    case wingraph::kKeyUp:
      StepTime(state, -kMoonPeriod);
      break;
    case wingraph::kKeyLeft:
      StepTime(state, -1.0);
      break;
    case wingraph::kKeyRight:
      StepTime(state, 1.0);
      break;
    case wingraph::kKeyDown:
      StepTime(state, kMoonPeriod);
      break;
    case kKeyYearBack:
      StepTime(state, -kYearLength);
      break;
    case kKeyYearForward:
      StepTime(state, kYearLength);
      break;
    case kKeyClock:
      state.realTime = true;
      break;
    case wingraph::kKeyCtrlLeft:
      StepTime(state, -1.0 / 24.0);
      break;
    case wingraph::kKeyCtrlRight:
      StepTime(state, 1.0 / 24.0);
      break;
    default:
      break;
  }
  return KeyOutcome::kContinue;
}

KeyOutcome PollKey(wingraph::Device& dev, PlanetariumState& state) {
  if (!wingraph::KeyPressed(dev)) return KeyOutcome::kContinue;
  int code = wingraph::ReadKey(dev);
  if (code == wingraph::kKeySpecial) code = wingraph::ReadKey(dev);
  return HandleKey(state, code);
}

}  // namespace planetarium
