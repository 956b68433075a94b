// The natal chart program: the dialogue, the chart, the report and the four screens.
#pragma once

#include <string_view>

#include "astrocore/chart.h"
#include "console/console.h"
#include "natalchart/chart_answers.h"
#include "natalchart/options.h"
#include "natalchart/saved_formats.h"
#include "natalchart/second_chart.h"
#include "vectordraw/screen_copies.h"
#include "wingraph/wingraph.h"

namespace natalchart {

inline constexpr std::string_view kWindowTitle = "ASTROGRAMA NASTERII";
inline constexpr int kWindowMode = wingraph::kMode640x480;

// Heading, date and time questions, the place (asked, or the one --place found) and the zone
// line. The zone follows from the longitude unless the options give one.
ChartAnswers ReadChartInput(console::Console& con, const NatalOptions& options = {});

// The name wheel, the glyph wheel, grid A and grid B, and with a second chart the screen of
// both wheels, each shown until a key (and copied to the files' set, if any, as it is shown);
// ends on the last after its key. Without an open window every wait passes at once.
void ShowChartScreens(wingraph::Device& dev, const astrocore::ChartRecord& chart,
                      vectordraw::ScreenCopies& files, const SecondChart* second = nullptr);

// The screen of a second chart: the natal glyph wheel inside, the second chart's bodies
// around it, and the second chart's body table.
void DrawSecondChartScreen(wingraph::Device& dev, const astrocore::ChartRecord& natal,
                           const SecondChart& second);

// The whole program, from the heading to the closed window; returns the exit status: 1 when
// an answer failed, when a file for --save or the console output could not be written (said
// after the last screen; the folder then keeps what it held), with one line on standard
// error when no window can be opened, or, with one line on standard error and neither
// report nor window, when the chart cannot be made from the chosen source for the date or
// the typed time never happened in the chosen zone (the same for the transits' chart). With
// --find-place it only lists the places (status 1 when none matched), without a window; with
// --batch it only charts the table's rows (RunNatalBatch), without questions and without a
// window.
int RunNatalChart(console::Console& con, wingraph::Device& dev, const NatalOptions& options = {});

}  // namespace natalchart
