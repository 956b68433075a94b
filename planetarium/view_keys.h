// The keys that zoom the view and step the model time, and the poll that reads them.
#pragma once

#include "planetarium/view_state.h"
#include "wingraph/wingraph.h"

namespace planetarium {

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

}  // namespace planetarium
