// The program's state, its keys and one frame of the loop.
#pragma once

#include "planetarium/clock_line.h"
#include "planetarium/orbit_model.h"
#include "wingraph/wingraph.h"

namespace planetarium {

struct PlanetariumState {
  double modelTime = 0.0;
  bool realTime = true;  // the model time follows the clock
  double zoom = kStartZoom;
  int page = 0;                              // the page the next frame is drawn on
  CalendarDate birthDate = PersonBirthDate;  // whose age the clock line gives
};

enum class KeyOutcome { kContinue, kQuit };

// The character keys; the arrows and Esc are wingraph's special key codes.
inline constexpr int kKeyZoomIn = '*';
inline constexpr int kKeyZoomOut = '/';
inline constexpr int kKeyYearBack = '[';
inline constexpr int kKeyYearForward = ']';
inline constexpr int kKeyClock = 'r';

// Acts on one key code (the second code of a special key, or a character with that code).
KeyOutcome HandleKey(PlanetariumState& state, int code);

// Handles at most one waiting key without ever waiting.
KeyOutcome PollKey(wingraph::Device& dev, PlanetariumState& state);

// One frame: the clock when real time is on, the page flip, the clear and the picture.
void DrawFrame(wingraph::Device& dev, PlanetariumState& state);

}  // namespace planetarium
