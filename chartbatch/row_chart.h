// One row of a batch's table made into its chart: its date, time, place and zone read and
// checked as the dialogue checks the same answers, and the chart made from them as a single
// run makes it; or the reason there is no chart.
#pragma once

#include <string>
#include <vector>

#include "astrocore/chart.h"
#include "astrocore/chart_source.h"
#include "chartbatch/batch_header.h"
#include "chartbatch/batch_places.h"
#include "chartjson/chart_json.h"

namespace chartbatch {

// What every row is charted with; shared, read only, by every worker.
struct RowSources {
  const BatchColumns& columns;
  const BatchAtlas& atlas;
  astrocore::ChartSource source = astrocore::ChartSource::kMeanOrbits;
  astrocore::ChartOptions houseAndZodiac = {};  // --houses and --sidereal
};

// A row's chart, kept by a worker from row to row to spare allocations.
struct RowChart {
  astrocore::ChartRecord chart;
  chartjson::ChartFacts facts;  // the place's and the zone's names, when the row has them
  std::string problem;          // why there is no chart, one line; empty when made
};

// Makes the chart of a row whose fields come in the header's order. The date (on the charts'
// calendar, as typed in the dialogue) and the local time are taken as the dialogue's answers
// 1980, 12.00 and the like; the place from longitude and latitude (decimal degrees, north and
// east positive) or from the atlas; the zone from tz (the zone's legal time, --tz's way), else
// utc_offset (hours east), else the place's zone, else that of the atlas place nearest to
// the coordinates (--tz=auto's).
void MakeRowChart(const RowSources& sources, PlaceMemory& memory,
                  const std::vector<std::string>& fields, RowChart& row);

}  // namespace chartbatch
