// The console report of a computed chart.
#pragma once

#include <string>
#include <string_view>

#include "astrocore/chart.h"
#include "chartdraw/split_longitude.h"
#include "console/console.h"

namespace natalchart {

// The report line "label  dd° Sign  mm`ss\"WWW" of a longitude, without the line end.
std::string LongitudeText(std::string_view label, const chartdraw::LongitudeParts& parts);

void PrintReport(console::Console& con, const astrocore::ChartRecord& chart);

// The same report as a UTF-8 text file, after `heading` (a line in the programs' bytes, none
// when empty); false when the file cannot be written in full.
bool WriteReportFile(const std::string& path, const astrocore::ChartRecord& chart,
                     std::string_view heading = {});

}  // namespace natalchart
