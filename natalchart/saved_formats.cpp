// The natal chart's saved files in each kind --format asks for; see saved_formats.h.
#include "natalchart/saved_formats.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astrocore/angles.h"
#include "console/console.h"
#include "natalchart/report.h"

namespace natalchart {

namespace {

// Typed values are whole numbers in range, unless a pipe gave something else: that run
// fails at its end anyway, but its title must still be made.
constexpr double kLargestShown = 1e9;

// "01" for width 2; a value that is no whole number as it is.
std::string WholeNumber(double value, int width) {
  char text[64];
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < kLargestShown) {
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
  } else {
    std::snprintf(text, sizeof text, "%g", value);
  }
  return text;
}

// "12.00", or "14.30.30" with seconds, from the OO.MM(SS/6) notation.
std::string TimeText(double localTime) {
  const double seconds = std::nearbyint(astrocore::DotMinutesToDecimal(localTime) * 3600);
  char text[64];
  if (!(std::fabs(seconds) < kLargestShown)) {
    std::snprintf(text, sizeof text, "%g", localTime);
    return text;
  }
  const long long s = static_cast<long long>(seconds);
  std::snprintf(text, sizeof text, "%02lld.%02lld", s / 3600, s / 60 % 60);
  std::string shown = text;
  if (s % 60 != 0) {
    shown += '.';
    shown += WholeNumber(static_cast<double>(s % 60), 2);
  }
  return shown;
}

// "44°26′N" for a signed decimal angle: `positive` names the side of the positive values.
std::string DegreesMinutes(double decimal, const char* positive, const char* negative) {
  const double minutes = std::nearbyint(std::fabs(decimal) * 60);
  char text[64];
  if (!(minutes < kLargestShown)) {
    std::snprintf(text, sizeof text, "%g", decimal);
    return text;
  }
  const long long m = static_cast<long long>(minutes);
  std::snprintf(text, sizeof text, "%lld°%02lld′%s", m / 60, m % 60,
                decimal < 0 ? negative : positive);
  return text;
}

// The second chart's part of the saved JSON: a synastry's chart with the facts it was read
// with, the transits with the natal run's (they are made as the natal chart is, in its zone).
chartjson::SecondChartJson SecondChartJsonOf(const SecondChart& second, const NatalOptions& options,
                                             const chartjson::ChartFacts& natalFacts) {
  if (second.kind == SecondKind::kTransits) {
    return {chartjson::kTransitsKind, second.chart, natalFacts};
  }
  if (options.second.synastry) {
    return {chartjson::kSynastryKind, second.chart, options.second.synastry->facts};
  }
  return {chartjson::kSynastryKind,
          second.chart,
          {.source = natalFacts.source, .placeName = second.placeName, .zoneName = {}}};
}

void WriteJsonFile(fileset::FileSet& set, const NatalOptions& options, const ChartAnswers& answers,
                   const astrocore::ChartRecord& chart, const SecondChart* second) {
  std::FILE* file = fileset::BeginFile(set, kJsonFileName);
  if (file == nullptr) return;
  const chartjson::ChartFacts facts = ChartFactsOf(options, answers);
  std::string json;
  if (second == nullptr) {
    json = chartjson::ChartJsonDocument(chart, facts);
  } else {
    const chartjson::SecondChartJson secondJson = SecondChartJsonOf(*second, options, facts);
    json = chartjson::ChartJsonDocument(chart, facts, &secondJson);
  }
  const bool written = std::fwrite(json.data(), 1, json.size(), file) == json.size();
  fileset::EndFile(set, file, written, written ? 0 : errno);
}

vectordraw::CopyKinds CopyKindsOf(const cmdline::SaveFormats& formats) {
  return {.png = formats.png, .svg = formats.svg, .pdf = formats.pdf};
}

}  // namespace

std::string ChartTitle(const astrocore::ChartInput& input) {
  // The typed place: latitude south negative, longitude east negative.
  return "Astrograma: " + WholeNumber(input.day, 2) + "." + WholeNumber(input.month, 2) + "." +
         WholeNumber(input.year, 4) + " " + TimeText(input.localTime) + ", " +
         DegreesMinutes(astrocore::DotMinutesToDecimal(input.placeLatitude), "N", "S") + " " +
         DegreesMinutes(-astrocore::DotMinutesToDecimal(input.placeLongitude), "E", "W");
}

chartjson::ChartFacts ChartFactsOf(const NatalOptions& options, const ChartAnswers& answers) {
  chartjson::ChartFacts facts;
  facts.source = options.chartSource;
  // Typed coordinates and a zone from the longitude or --utc-offset have no names.
  if (options.place) facts.placeName = options.place->place.name;
  facts.zoneName = answers.zoneName;
  return facts;
}

std::string ReportUtf8(const astrocore::ChartRecord& chart, std::string_view heading,
                       const SecondChart* second) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* memory = open_memstream(&buffer, &size);
  if (memory == nullptr) return {};
  console::Console con = console::StreamConsole(nullptr, memory);
  PrintSavedReport(con, chart, heading, second);  // as WriteReportFile writes it
  console::Flush(con);
  std::fclose(memory);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

vectordraw::ScreenCopies BeginSavedChart(wingraph::Device& dev, const NatalOptions& options,
                                         const ChartAnswers& answers,
                                         const astrocore::ChartRecord& chart,
                                         const SecondChart* second) {
  vectordraw::ScreenCopies copies = vectordraw::MakeScreenCopies(
      dev, fileset::MakeFileSet(options.saveDir, kSavedFiles), CopyKindsOf(options.formats));
  if (options.saveDir.empty()) return copies;
  WriteReportFile(copies.files.set, kReportFileName, chart, answers.zoneLine, second);
  if (options.formats.json) {
    WriteJsonFile(copies.files.set, options, answers, chart, second);
  }
  if (options.formats.pdf) {
    vectordraw::BeginDocument(copies, kPdfFileName, ChartTitle(chart.input));
    vectordraw::AddDocumentText(copies, ReportUtf8(chart, answers.zoneLine, second));
  }
  return copies;
}

}  // namespace natalchart
