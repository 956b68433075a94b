#include "chartanim/program.h"

#include <string>

#include "chartanim/dialogue.h"
#include "chartanim/frame_loop.h"

namespace chartanim {

namespace {

int ReportNoChart(const console::Console& con, const std::string& error) {
  console::ReportError(con, kProgramName, error);
  return 1;
}

}  // namespace

int RunChartAnim(console::Console& con, wingraph::Device& dev, const AnimationOptions& options) {
  if (!wingraph::PrepareGraphFor(kProgramName)) return 1;  // before any question is asked
  AnimationClock clock = ReadAnimationClock(con);
  if (console::InputEndedOnTerminal(con)) return 1;
  // The clock runs in local time and carries the zone unchanged, so replacing it here moves
  // every frame's universal time and nothing else. The program's zone is the hours added to
  // local time: the opposite sign of the hours east that people say.
  if (options.utcOffsetHours) clock.input.zoneDifference = -*options.utcOffsetHours;
  // A typed date beyond the ephemeris ends before any window opens.
  if (options.precise) {
    const astrocore::PreciseChartResult first = astrocore::ComputePreciseChart(clock.input);
    if (!first.ok) return ReportNoChart(con, first.error);
  }
  if (!wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle)) return 1;
  const std::string error = RunAnimation(dev, clock, options.precise);
  wingraph::CloseGraph(dev);
  if (!error.empty()) return ReportNoChart(con, error);
  console::ReportInputFailure(con, kProgramName);
  return console::InputFailed(con) ? 1 : 0;
}

}  // namespace chartanim
