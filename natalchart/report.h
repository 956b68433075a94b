// The console report of a computed chart.
#pragma once

#include <string>
#include <string_view>

#include "astrocore/chart.h"
#include "chartdraw/split_longitude.h"
#include "console/console.h"
#include "fileset/file_set.h"
#include "natalchart/second_chart.h"

namespace natalchart {

// The report line "label  dd° Sign  mm`ss\"WWW" of a longitude, without the line end.
std::string LongitudeText(std::string_view label, const chartdraw::LongitudeParts& parts);

// The report; with a second chart, its section comes after the aspects.
void PrintReport(console::Console& con, const astrocore::ChartRecord& chart,
                 const SecondChart* second = nullptr);

// The second chart's section: a title naming its moment (and a saved chart's place), its
// bodies as the natal ones are printed, then its aspects to the natal bodies.
void PrintSecondChartSection(console::Console& con, const astrocore::ChartRecord& natal,
                             const SecondChart& second);

// The title line of the second chart's section, in the programs' bytes.
std::string SecondChartTitle(const SecondChart& second);

// The report as the saved files hold it: in UTF-8 on `con` (which it sets to write UTF-8),
// after `heading` (a line in the programs' bytes, none when empty).
void PrintSavedReport(console::Console& con, const astrocore::ChartRecord& chart,
                      std::string_view heading, const SecondChart* second = nullptr);

// The same report as a UTF-8 text file, the file `name` of the saved set, after `heading` (a
// line in the programs' bytes, none when empty); false, with the set's failure, when it cannot
// be written in full.
bool WriteReportFile(fileset::FileSet& files, std::string_view name,
                     const astrocore::ChartRecord& chart, std::string_view heading = {},
                     const SecondChart* second = nullptr);

}  // namespace natalchart
