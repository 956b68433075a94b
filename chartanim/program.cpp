// RunChartAnim: the clock questions, the window, the frame loop and the exit status, with
// the line for a chart the ephemeris cannot give.
#include "chartanim/program.h"

#include <string_view>

#include "astrocore/chart_source.h"
#include "chartanim/dialogue.h"
#include "chartanim/frame_loop.h"
#include "cmdline/house_zodiac_options.h"
#include "cmdline/precise_note.h"
#include "programrun/run_end.h"

namespace chartanim {

namespace {

int ReportNoChart(const console::Console& con, std::string_view message) {
  console::ReportError(con, kProgramName, message);
  return 1;
}

}  // namespace

int RunChartAnim(console::Console& con, wingraph::Device& dev, const AnimationOptions& options) {
  // The ephemeris is chosen here, before the window's threads start, and a note about it
  // comes before anything else.
  if (options.chartSource == astrocore::ChartSource::kEphemeris) {
    cmdline::ReportPreciseNote(con.err, kProgramName);
  }
  cmdline::PrepareChartOptions(options.houseAndZodiac);
  if (!wingraph::PrepareGraphFor(kProgramName)) return 1;  // before any question is asked
  AnimationClock clock = ReadAnimationClock(con);
  if (console::InputEndedOnTerminal(con)) return 1;
  // The clock runs in local time and carries the zone unchanged, so replacing it here moves
  // every frame's universal time and nothing else.
  if (options.zoneDifference) clock.input.zoneDifference = *options.zoneDifference;
  // A typed date the chosen source cannot chart (beyond the ephemeris) ends before any
  // window opens.
  const astrocore::ChartResult first =
      astrocore::ComputeChosenChart(clock.input, options.chartSource, options.houseAndZodiac);
  if (!astrocore::IsMade(first)) return ReportNoChart(con, first.message);
  // The place stays through the animation, and so does a fall-back of its house system.
  cmdline::ReportHouseFallBack(con.err, kProgramName, first.chart);
  if (!wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle)) return 1;
  const astrocore::ChartResult last =
      RunAnimation(dev, clock, options.chartSource, options.houseAndZodiac);
  if (!astrocore::IsMade(last)) {
    wingraph::CloseGraph(dev);
    return ReportNoChart(con, last.message);
  }
  return programrun::EndRun(con, dev, kProgramName);
}

}  // namespace chartanim
