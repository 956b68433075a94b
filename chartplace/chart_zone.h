// The zone a chart is computed in: the hours --utc-offset gives, the program's own zone, or
// the legal offset of an IANA zone at the typed local time (--tz, --tz=auto, --place), with
// the lines that say which. Before a zone kept standard time its offset is the local mean
// time of its reference city; a chart takes its own place's mean time instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "astrocore/chart.h"
#include "chartplace/place_option.h"
#include "zones/zone_offsets.h"

namespace chartplace {

// --tz's value that takes the zone of the atlas place nearest to the chart.
inline constexpr std::string_view kAutoZone = "auto";

// How a program names its own zone in the note that the legal time differs from it:
// "<before>UTC+02:00<after>".
struct DefaultZoneWords {
  std::string_view before{};
  std::string_view after{};
};

struct ZoneRequest {
  std::optional<double> zoneDifference{};  // --utc-offset, as the charts' zone difference
  std::string_view zoneName{};             // --tz: an IANA name or kAutoZone; empty: none
  const ChosenPlace* place = nullptr;      // --place: its zone unless --tz gives one
  double defaultZoneDifference = 0;        // the program's zone without any of them
  DefaultZoneWords defaultWords{};
  bool answersFailed = false;  // then neither a note nor a failure: that line stands alone
  bool described = true;       // false: neither the line nor a note (a batch's rows show none)
};

struct ChartZone {
  double zoneDifference = 0;  // hours added to local time to give universal time
  std::string zone;           // the IANA zone the chart follows; empty for a fixed zone
  double offsetSeconds = 0;   // the zone's offset east at the typed time, as the chart takes it
  // The programs' bytes: the zone, its abbreviation and offset (and the atlas place that
  // gave it for --tz=auto); empty for a fixed zone.
  std::string line;
  // For standard error: the typed time happened twice, or (without a zone option) the legal
  // time at the place differed from the program's own zone. A program writes it once the
  // chart is made, so that a chart that cannot be made keeps its one line.
  std::string note;
  // For standard error: the typed time never happened, or the zone could not be read; the
  // run ends with status 1.
  std::string failure;
};

// The zone of a chart whose date, local time and coordinates are typed.
ChartZone DecideZone(const ZoneRequest& request, const astrocore::ChartInput& typed);

// A zone's offset as a chart takes it: the place's own mean time where the zone kept its
// reference city's.
struct ChartOffset {
  double seconds = 0;         // east of Greenwich
  double zoneDifference = 0;  // hours added to local time: -seconds / 3600
  bool placeMeanTime = false;
};
ChartOffset ChartOffsetOf(const zones::ZoneOffset& offset, double placeLongitude);

// "+3", "-5", "+5.75": hours east as --utc-offset takes them; empty when they are no whole
// hundredth of an hour.
std::string UtcOffsetOptionValue(double secondsEast);

}  // namespace chartplace
