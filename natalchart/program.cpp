// The natal chart program's main sequence; see program.h.
#include "natalchart/program.h"

#include <array>
#include <ctime>
#include <string>

#include "astrocore/chart_source.h"
#include "chartdraw/two_wheels.h"
#include "chartplace/chart_zone.h"
#include "chartplace/place_listing.h"
#include "chartquestions/chart_questions.h"
#include "cmdline/house_zodiac_options.h"
#include "cmdline/precise_note.h"
#include "natalchart/batch.h"
#include "natalchart/grid_screens.h"
#include "natalchart/place.h"
#include "natalchart/report.h"
#include "natalchart/wheels.h"
#include "programrun/run_end.h"
#include "textcore/cp437_literal.h"
#include "textcore/number_format.h"

namespace natalchart {

namespace {

using textcore::literals::operator""_cp437;

void WriteHeading(console::Console& con) {
  console::WriteLine(con, "TIMPUL SI LOCUL ASTROGRAMEI");
  console::WriteLine(con, "===========================");
  console::WriteLine(
      con, "Data va fi dată pe stil nou: - ptr. data 1800 - 1900 se adaugă 12 zile."_cp437);
  // The dash stands under the first dash of the line above.
  console::WriteLine(con,
                     std::string(29, ' ') + "- ptr. data 1900 - 1919 se adaugă 13 zile."_cp437);
}

// The four screens in the order shown; the file names (this, then .png or .svg) keep that
// order when sorted.
struct ChartScreen {
  std::string_view fileStem;
  void (*draw)(wingraph::Device& dev, const astrocore::ChartRecord& chart);
};
constexpr std::array<ChartScreen, 4> kChartScreens = {{
    {"natalchart-1-names", DrawNameWheel},
    {"natalchart-2-symbols", DrawGlyphWheel},
    {"natalchart-3-distances", DrawDistanceGrid},
    {"natalchart-4-angles", DrawAspectAngleGrid},
}};

// How the note on a longitude zone that the legal time contradicts names that zone.
constexpr chartplace::DefaultZoneWords kLongitudeZoneWords = {.before = "",
                                                              .after = " as the longitude gives"};

// The zone of the typed chart: --utc-offset, --tz or --place's zone, else the longitude's.
chartplace::ChartZone DecideNatalZone(const console::Console& con, const NatalOptions& options,
                                      const astrocore::ChartInput& typed) {
  return chartplace::DecideZone({.zoneDifference = options.zoneDifference,
                                 .zoneName = options.zoneName,
                                 .place = options.place ? &*options.place : nullptr,
                                 .defaultZoneDifference = ZoneFromLongitude(typed.placeLongitude),
                                 .defaultWords = kLongitudeZoneWords,
                                 .answersFailed = console::InputFailed(con)},
                                typed);
}

// The zone line and the line naming the zone. False, with the one line on standard error,
// when there is no zone for the typed time.
bool WriteZone(console::Console& con, const chartplace::ChartZone& zone) {
  if (!zone.failure.empty()) {
    console::Flush(con);
    console::ReportError(con, kProgramName, zone.failure);
    return false;
  }
  console::WriteLine(
      con, "Diferenta de fus orar fata de GMT:" + textcore::FormatReal(zone.zoneDifference, 3, 2));
  if (!zone.line.empty()) console::WriteLine(con, zone.line);
  return true;
}

// The file stem of the second chart's screen.
std::string_view SecondScreenStem(const SecondChart& second) {
  return second.kind == SecondKind::kTransits ? "natalchart-5-transits" : "natalchart-5-synastry";
}

}  // namespace

void DrawSecondChartScreen(wingraph::Device& dev, const astrocore::ChartRecord& natal,
                           const SecondChart& second) {
  chartdraw::DrawTwoWheels(dev, natal, second.chart, chartdraw::kGlyphWheelStyle);
}

ChartAnswers ReadChartInput(console::Console& con, const NatalOptions& options) {
  WriteHeading(con);
  ChartAnswers answers;
  astrocore::ChartInput& input = answers.input;
  chartquestions::AskDateAndTime(con, input);
  const Place place = options.place ? PlaceFromOption(con, *options.place) : SelectPlace(con);
  input.placeLongitude = place.placeLongitude;
  input.placeLatitude = place.placeLatitude;
  const chartplace::ChartZone zone = DecideNatalZone(con, options, input);
  input.zoneDifference = zone.zoneDifference;
  answers.zoneLine = zone.line;
  answers.zoneName = zone.zone;
  answers.zoneNote = zone.note;
  answers.failed = !WriteZone(con, zone);
  return answers;
}

void ShowChartScreens(wingraph::Device& dev, const astrocore::ChartRecord& chart,
                      vectordraw::ScreenCopies& files, const SecondChart* second) {
  for (std::size_t i = 0; i < kChartScreens.size(); ++i) {
    if (i > 0) wingraph::ClearDevice(dev);
    kChartScreens[i].draw(dev, chart);
    vectordraw::CopyShownScreen(dev, files, kChartScreens[i].fileStem);
    wingraph::ReadKey(dev);
  }
  if (second == nullptr) return;
  wingraph::ClearDevice(dev);
  DrawSecondChartScreen(dev, chart, *second);
  vectordraw::CopyShownScreen(dev, files, SecondScreenStem(*second));
  wingraph::ReadKey(dev);
}

int RunNatalChart(console::Console& con, wingraph::Device& dev, const NatalOptions& options) {
  if (!options.batchFile.empty()) return RunNatalBatch(options, con.in, con.out, con.err);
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
  const ChartAnswers answers = ReadChartInput(con, options);
  if (console::InputEndedOnTerminal(con) || answers.failed) return 1;
  const astrocore::ChartInput& input = answers.input;
  const astrocore::ChartResult made =
      astrocore::ComputeChosenChart(input, options.chartSource, options.houseAndZodiac);
  if (!astrocore::IsMade(made)) {
    // The questions are answered but there is no chart: no report and no window.
    console::ReportError(con, kProgramName, made.message);
    return 1;
  }
  if (!answers.zoneNote.empty()) {
    // Right after the zone line: what the console holds goes out first.
    console::Flush(con);
    console::ReportError(con, kProgramName, answers.zoneNote);
  }
  const astrocore::ChartRecord& chart = made.chart;
  cmdline::ReportHouseFallBack(con.err, kProgramName, chart);
  const SecondChartResult second = MakeSecondChart(options.second, answers, options.chartSource,
                                                   options.houseAndZodiac, std::time(nullptr));
  if (!second.failure.empty()) {
    console::Flush(con);
    console::ReportError(con, kProgramName, second.failure);
    return 1;
  }
  const SecondChart* shownSecond = second.second ? &*second.second : nullptr;
  PrintReport(con, chart, shownSecond);
  console::Flush(con);

  // Nothing shows in the folder until the run has ended well; an early return drops the set.
  vectordraw::ScreenCopies files = BeginSavedChart(dev, options, answers, chart, shownSecond);

  if (!wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle)) return 1;
  ShowChartScreens(dev, chart, files, shownSecond);
  vectordraw::EndDocument(files);
  return programrun::EndRun(con, dev, kProgramName, files.files.set);
}

}  // namespace natalchart
