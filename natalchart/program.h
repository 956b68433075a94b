// The natal chart program: the dialogue, the chart, the report and the four screens.
#pragma once

#include <string>
#include <string_view>

#include "astrocore/chart.h"
#include "console/console.h"
#include "natalchart/options.h"
#include "wingraph/screen_files.h"
#include "wingraph/wingraph.h"

namespace natalchart {

inline constexpr std::string_view kWindowTitle = "ASTROGRAMA NASTERII";
inline constexpr int kWindowMode = wingraph::kMode640x480;

// The name of every file --save writes: the four screens and the report. When a run's files
// are put in place, those of these names it did not write go; no other file is touched.
inline constexpr fileset::SeriesName kSavedFiles[] = {{"natalchart-1-names.png"},
                                                      {"natalchart-2-symbols.png"},
                                                      {"natalchart-3-distances.png"},
                                                      {"natalchart-4-angles.png"},
                                                      {"natalchart-report.txt"}};

// The answers of the dialogue and the zone the options made of them.
struct ChartAnswers {
  astrocore::ChartInput input;
  // With --tz or --place: the line after the zone line that names the zone and its offset;
  // the saved report begins with it too.
  std::string zoneLine;
  // For standard error once the chart is made: the typed time happened twice in the zone, or
  // (without a zone option) the legal time at the place differed from the longitude's zone.
  // Never when an answer failed.
  std::string zoneNote;
  bool failed = false;  // no zone for the typed time (it never happened there): said on err
};

// Heading, date and time questions, the place (asked, or the one --place found) and the zone
// line. The zone follows from the longitude unless the options give one.
ChartAnswers ReadChartInput(console::Console& con, const NatalOptions& options = {});

// The name wheel, the glyph wheel, grid A and grid B, each shown until a key (and written
// to the files' set, if any, as it is shown); ends on grid B after its key. Without an open
// window every wait passes at once.
void ShowChartScreens(wingraph::Device& dev, const astrocore::ChartRecord& chart,
                      wingraph::ScreenFiles& files);

// The whole program, from the heading to the closed window; returns the exit status: 1 when
// an answer failed, when a file for --save or the console output could not be written (said
// after the last screen; the folder then keeps what it held), with one line on standard
// error when no window can be opened, or, with one line on standard error and neither
// report nor window, when the chart cannot be made from the chosen source for the date or
// the typed time never happened in the chosen zone. With --find-place it only lists the
// places (status 1 when none matched), without a window; with --batch it only charts the
// table's rows (RunNatalBatch), without questions and without a window.
int RunNatalChart(console::Console& con, wingraph::Device& dev, const NatalOptions& options = {});

}  // namespace natalchart
