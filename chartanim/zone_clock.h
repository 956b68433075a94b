// The animation clock that follows a zone's legal time (--tz, --place): universal time moves
// on by the step at every frame, and each frame takes the local date and time the zone's
// clocks showed at that moment, so the clock jumps as wall clocks did at a change to or from
// summer time.
#pragma once

#include <string>

#include "astrocore/chart.h"

namespace chartanim {

struct ZoneClock {
  std::string zone;           // the IANA zone
  double instant = 0;         // seconds since 1970-01-01 UT
  double stepMinutes = 0;     // added at every advance, either way
  double placeLongitude = 0;  // dot notation, east negative
  double placeLatitude = 0;   // dot notation, south negative
};

// The clock at the typed date and local time, read in the zone as `offsetSeconds` east.
ZoneClock StartZoneClock(const astrocore::ChartInput& typed, double stepMinutes, std::string zone,
                         double offsetSeconds);

// The chart input of the clock's moment: the date on the charts' calendar and the local time
// (dot notation, minutes and seconds included) the zone gives then, and that offset as the
// zone difference; before the zone kept standard time, the place's own mean time.
astrocore::ChartInput ZoneFrameInput(const ZoneClock& clock);

// Moves universal time on by the step (back for a negative one). A step that is not a number,
// or that would carry the clock beyond some ten thousand years of 1970, leaves it where it is.
void AdvanceZoneClock(ZoneClock& clock);

}  // namespace chartanim
