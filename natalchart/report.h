// The console report of a computed chart.
#pragma once

#include <string>

#include "astrocore/chart.h"
#include "console/console.h"

namespace natalchart {

void PrintReport(console::Console& con, const astrocore::ChartRecord& chart);

// The same report as a UTF-8 text file; false when the file cannot be written in full.
bool WriteReportFile(const std::string& path, const astrocore::ChartRecord& chart);

}  // namespace natalchart
