// The answers of the natal chart's dialogue and the zone the options made of them: what the
// report, the notes on standard error and the saved files of a run follow.
#pragma once

#include <string>

#include "astrocore/chart.h"

namespace natalchart {

struct ChartAnswers {
  astrocore::ChartInput input;
  // With --tz or --place: the line after the zone line that names the zone and its offset;
  // the saved report begins with it too.
  std::string zoneLine;
  // The IANA zone the chart follows (--tz, the atlas place's for --tz=auto or --place);
  // empty for a zone from --utc-offset or the longitude.
  std::string zoneName;
  // For standard error once the chart is made: the typed time happened twice in the zone, or
  // (without a zone option) the legal time at the place differed from the longitude's zone.
  // Never when an answer failed.
  std::string zoneNote;
  bool failed = false;  // no zone for the typed time (it never happened there): said on err
};

}  // namespace natalchart
