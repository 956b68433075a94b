// What --save writes of a natal chart in each kind --format asks for: the report as UTF-8
// text (always), each screen as a PNG and as an SVG, one PDF of the report and the screens,
// and the chart as JSON. All are files of the run's set, put in place together at its end.
#pragma once

#include <string>
#include <string_view>

#include "astrocore/chart.h"
#include "chartjson/chart_json.h"
#include "fileset/file_set.h"
#include "natalchart/chart_answers.h"
#include "natalchart/options.h"
#include "natalchart/second_chart.h"
#include "vectordraw/screen_copies.h"
#include "wingraph/wingraph.h"

namespace natalchart {

inline constexpr std::string_view kReportFileName = "natalchart-report.txt";
inline constexpr std::string_view kPdfFileName = "natalchart.pdf";
inline constexpr std::string_view kJsonFileName = "natalchart.json";

// The name of every file --save writes, of every kind. When a run's files are put in place,
// those of these names it did not write go (an earlier run's PDF after a run of PNGs only);
// no other file is touched.
inline constexpr fileset::SeriesName kSavedFiles[] = {{"natalchart-1-names.png"},
                                                      {"natalchart-2-symbols.png"},
                                                      {"natalchart-3-distances.png"},
                                                      {"natalchart-4-angles.png"},
                                                      {"natalchart-5-transits.png"},
                                                      {"natalchart-5-synastry.png"},
                                                      {"natalchart-1-names.svg"},
                                                      {"natalchart-2-symbols.svg"},
                                                      {"natalchart-3-distances.svg"},
                                                      {"natalchart-4-angles.svg"},
                                                      {"natalchart-5-transits.svg"},
                                                      {"natalchart-5-synastry.svg"},
                                                      {kReportFileName},
                                                      {kPdfFileName},
                                                      {kJsonFileName}};

// The PDF's title, naming the chart: "Astrograma: 01.01.1980 12.00, 44°26′N 26°06′E" (UTF-8;
// seconds of the time follow as ".30" when there are any).
std::string ChartTitle(const astrocore::ChartInput& input);

// What the JSON tells beside the chart: the source of its positions; the place's name
// (--place's atlas place) and the zone's (the IANA zone the chart follows) only where the run
// knew them by name.
chartjson::ChartFacts ChartFactsOf(const NatalOptions& options, const ChartAnswers& answers);

// The report as UTF-8 text, as natalchart-report.txt holds it: after `heading` (the line
// naming the zone, none when empty), with the second chart's section when there is one.
std::string ReportUtf8(const astrocore::ChartRecord& chart, std::string_view heading = {},
                       const SecondChart* second = nullptr);

// Starts the run's set in the --save folder (none without it) and writes what is known before
// the screens: the report (after the answers' zone line), the JSON and the PDF's report
// pages, as the options ask. The drawing on `dev` is kept from now on when a screen is wanted
// as vectors.
vectordraw::ScreenCopies BeginSavedChart(wingraph::Device& dev, const NatalOptions& options,
                                         const ChartAnswers& answers,
                                         const astrocore::ChartRecord& chart,
                                         const SecondChart* second = nullptr);

}  // namespace natalchart
