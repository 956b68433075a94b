// Reading back a chart saved as JSON (natalchart --format=json): the second chart of a
// synastry, the fixed chart of an animation of transits. Only a document of this format and
// version with every body and cusp is taken; anything else is refused with one line.
#pragma once

#include <string>
#include <string_view>

#include "astrocore/chart.h"
#include "chartjson/chart_json.h"

namespace chartjson {

// No chart document is anywhere near this size.
inline constexpr std::size_t kMaxChartFileBytes = 4 * 1024 * 1024;

struct ChartRead {
  bool ok = false;
  std::string problem;  // one line saying why the text is no chart, when not ok
  astrocore::ChartRecord chart;
  ChartFacts facts;
};

// The chart of a JSON text: the typed input, the bodies' longitudes, motions and speeds, the
// cusps and the bodies' houses, the house system and the zodiac as saved (a file without the
// last two has the chart's own Placidus cusps in the tropical zodiac); the aspect grid found
// again from the longitudes.
ChartRead ReadChartJson(std::string_view text);

// ReadChartJson of a file, which must be a regular file (never waited on, as a FIFO would be)
// of at most kMaxChartFileBytes.
ChartRead ReadChartFile(const std::string& path);

}  // namespace chartjson
