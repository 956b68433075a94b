// What the planetarium shows: the model time, whether it follows the clock, the zoom, the
// page to draw on next and whose age the clock line gives.
#pragma once

#include "planetarium/clock_line.h"
#include "planetarium/orbit_model.h"

namespace planetarium {

struct PlanetariumState {
  double modelTime = 0.0;
  bool realTime = true;  // the model time follows the clock
  double zoom = kStartZoom;
  int page = 0;                              // the page the next frame is drawn on
  CalendarDate birthDate = PersonBirthDate;  // whose age the clock line gives
};

}  // namespace planetarium
