// RunChartAnim: the clock questions, the zone, the window, the frame loop and the exit
// status, with the line for a chart the ephemeris cannot give.
#include "chartanim/program.h"

#include <ctime>
#include <string>
#include <string_view>

#include "astrocore/chart_source.h"
#include "chartanim/dialogue.h"
#include "chartanim/frame_loop.h"
#include "chartplace/chart_zone.h"
#include "chartplace/place_listing.h"
#include "cmdline/house_zodiac_options.h"
#include "cmdline/precise_note.h"
#include "programrun/run_end.h"

namespace chartanim {

namespace {

// How the note on the fixed zone that the legal time contradicts names that zone.
constexpr chartplace::DefaultZoneWords kFixedZoneWords = {.before = "the fixed ", .after = ""};

int ReportNoChart(const console::Console& con, std::string_view message) {
  console::ReportError(con, kProgramName, message);
  return 1;
}

// The zone of the first frame: --utc-offset, --tz or --place's zone, else the fixed one.
chartplace::ChartZone DecideAnimationZone(const console::Console& con,
                                          const AnimationOptions& options,
                                          const astrocore::ChartInput& typed) {
  return chartplace::DecideZone({.zoneDifference = options.zoneDifference,
                                 .zoneName = options.zoneName,
                                 .place = options.place ? &*options.place : nullptr,
                                 .defaultZoneDifference = kZoneDifference,
                                 .defaultWords = kFixedZoneWords,
                                 .answersFailed = console::InputFailed(con)},
                                typed);
}

// The line naming a followed zone after the questions; false, with the one line on standard
// error, when there is no zone for the typed time.
bool WriteZone(console::Console& con, const chartplace::ChartZone& zone) {
  console::Flush(con);
  if (!zone.failure.empty()) {
    console::ReportError(con, kProgramName, zone.failure);
    return false;
  }
  if (!zone.line.empty()) {
    console::WriteLine(con, zone.line);
    console::Flush(con);
  }
  return true;
}

// The first frame (and the zone's note once it is made), then the window and the loop;
// status 1 when a frame cannot be made.
template <typename Clock>
int Animate(console::Console& con, wingraph::Device& dev, const Clock& clock,
            const astrocore::ChartInput& firstInput, const AnimationOptions& options,
            const std::string& zoneNote) {
  const astrocore::ChartSource source = options.chartSource;
  const astrocore::ChartOptions& chartOptions = options.houseAndZodiac;
  // A typed date the chosen source cannot chart (beyond the ephemeris) ends before any
  // window opens, with that one line.
  const astrocore::ChartResult first =
      astrocore::ComputeChosenChart(firstInput, source, chartOptions);
  if (!astrocore::IsMade(first)) return ReportNoChart(con, first.message);
  if (!zoneNote.empty()) console::ReportError(con, kProgramName, zoneNote);
  // The place stays through the animation, and so does a fall-back of its house system.
  cmdline::ReportHouseFallBack(con.err, kProgramName, first.chart);
  if (!wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle)) return 1;
  const astrocore::ChartResult last =
      RunAnimation(dev, clock, source, chartOptions, options.natal ? &*options.natal : nullptr);
  if (!astrocore::IsMade(last)) {
    wingraph::CloseGraph(dev);
    return ReportNoChart(con, last.message);
  }
  return programrun::EndRun(con, dev, kProgramName);
}

}  // namespace

int RunChartAnim(console::Console& con, wingraph::Device& dev, const AnimationOptions& options) {
  if (!options.findPlace.empty()) {
    return chartplace::ListPlaces(con.out, con.err, kProgramName, options.findPlace,
                                  std::time(nullptr));
  }
  // The ephemeris is chosen here, before the window's threads start, and a note about it
  // comes before anything else.
  if (options.chartSource == astrocore::ChartSource::kEphemeris) {
    cmdline::ReportPreciseNote(con.err, kProgramName);
  }
  cmdline::PrepareChartOptions(options.houseAndZodiac);
  if (!wingraph::PrepareGraphFor(kProgramName)) return 1;  // before any question is asked
  const AnimationAnswers answers =
      ReadAnimationAnswers(con, options.place ? &*options.place : nullptr);
  if (console::InputEndedOnTerminal(con)) return 1;
  const chartplace::ChartZone zone = DecideAnimationZone(con, options, answers.typed);
  if (!WriteZone(con, zone)) return 1;
  if (!zone.zone.empty()) {
    const ZoneClock clock =
        StartZoneClock(answers.typed, answers.stepMinutes, zone.zone, zone.offsetSeconds);
    return Animate(con, dev, clock, ZoneFrameInput(clock), options, zone.note);
  }
  // The clock runs in local time and carries the zone unchanged, so the zone given replaces
  // the fixed one and moves every frame's universal time and nothing else.
  AnimationClock clock = StartClock(answers.typed, answers.stepMinutes);
  clock.input.zoneDifference = zone.zoneDifference;
  return Animate(con, dev, clock, clock.input, options, zone.note);
}

}  // namespace chartanim
