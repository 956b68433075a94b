// The natal chart program's main sequence; see program.h.
#include "natalchart/program.h"

#include <array>
#include <string>

#include "astrocore/chart_source.h"
#include "chartquestions/chart_questions.h"
#include "cmdline/house_zodiac_options.h"
#include "cmdline/precise_note.h"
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

// The four screens in the order shown; the file names keep that order when sorted.
struct ChartScreen {
  std::string_view fileName;
  void (*draw)(wingraph::Device& dev, const astrocore::ChartRecord& chart);
};
constexpr std::array<ChartScreen, 4> kChartScreens = {{
    {"natalchart-1-names.png", DrawNameWheel},
    {"natalchart-2-symbols.png", DrawGlyphWheel},
    {"natalchart-3-distances.png", DrawDistanceGrid},
    {"natalchart-4-angles.png", DrawAspectAngleGrid},
}};

constexpr std::string_view kReportFileName = "natalchart-report.txt";

}  // namespace

astrocore::ChartInput ReadChartInput(console::Console& con, const NatalOptions& options) {
  WriteHeading(con);
  astrocore::ChartInput input;
  chartquestions::AskDateAndTime(con, input);
  Place place = SelectPlace(con);
  input.placeLongitude = place.placeLongitude;
  input.placeLatitude = place.placeLatitude;
  input.zoneDifference =
      options.zoneDifference ? *options.zoneDifference : ZoneFromLongitude(input.placeLongitude);
  console::WriteLine(
      con, "Diferenta de fus orar fata de GMT:" + textcore::FormatReal(input.zoneDifference, 3, 2));
  return input;
}

void ShowChartScreens(wingraph::Device& dev, const astrocore::ChartRecord& chart,
                      wingraph::ScreenFiles& files) {
  for (std::size_t i = 0; i < kChartScreens.size(); ++i) {
    if (i > 0) wingraph::ClearDevice(dev);
    kChartScreens[i].draw(dev, chart);
    wingraph::SaveShownPage(dev, files, kChartScreens[i].fileName);
    wingraph::ReadKey(dev);
  }
}

int RunNatalChart(console::Console& con, wingraph::Device& dev, const NatalOptions& options) {
  // The ephemeris is chosen here, before the window's threads start, and a note about it
  // comes before anything else.
  if (options.chartSource == astrocore::ChartSource::kEphemeris) {
    cmdline::ReportPreciseNote(con.err, kProgramName);
  }
  cmdline::PrepareChartOptions(options.houseAndZodiac);
  if (!wingraph::PrepareGraphFor(kProgramName)) return 1;  // before any question is asked
  const astrocore::ChartInput input = ReadChartInput(con, options);
  if (console::InputEndedOnTerminal(con)) return 1;
  const astrocore::ChartResult made =
      astrocore::ComputeChosenChart(input, options.chartSource, options.houseAndZodiac);
  if (!astrocore::IsMade(made)) {
    // The questions are answered but there is no chart: no report and no window.
    console::ReportError(con, kProgramName, made.message);
    return 1;
  }
  const astrocore::ChartRecord& chart = made.chart;
  cmdline::ReportHouseFallBack(con.err, kProgramName, chart);
  PrintReport(con, chart);
  console::Flush(con);

  // Nothing shows in the folder until the run has ended well; an early return drops the set.
  wingraph::ScreenFiles files{fileset::MakeFileSet(options.saveDir, kSavedFiles)};
  if (!options.saveDir.empty()) WriteReportFile(files.set, kReportFileName, chart);

  if (!wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle)) return 1;
  ShowChartScreens(dev, chart, files);
  return programrun::EndRun(con, dev, kProgramName, files.set);
}

}  // namespace natalchart
