// The console report: sidereal time, bodies with their motion, cusps and aspects.
#include "natalchart/report.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "astrocore/aspects.h"
#include "chartdraw/house_system_names.h"
#include "chartdraw/sign_names.h"
#include "chartplace/place_text.h"
#include "textcore/cp437_literal.h"
#include "textcore/number_format.h"

namespace natalchart {
namespace {

void WriteLongitude(console::Console& con, std::string_view label, double lon) {
  console::WriteLine(con, LongitudeText(label, chartdraw::SplitLongitude(lon)));
}

using textcore::literals::operator""_cp437;

// "Zodiac sideral: Lahiri, ayanamsa 23° 34` 32"" (rounded to the second) for a sidereal
// chart; nothing for a tropical one.
void WriteZodiacLine(console::Console& con, const astrocore::ChartRecord& chart) {
  if (!chart.zodiac.ayanamsa) return;
  const double seconds = std::round(chart.zodiac.ayanamsaDegrees * 3600);
  std::string line = "Zodiac sideral: ";
  line += astrocore::AyanamsaRow(*chart.zodiac.ayanamsa).name;
  line += ", ayanamsa";
  line += textcore::FormatReal(std::trunc(seconds / 3600), 3, 0);
  line += textcore::kDegreeSign;
  line += textcore::FormatReal(std::fmod(std::trunc(seconds / 60), 60), 3, 0);
  line += '`';
  line += textcore::FormatReal(std::fmod(seconds, 60), 3, 0);
  line += '"';
  console::WriteLine(con, line);
}

// "Sistem de case: Koch" when a system other than Placidus gives the cusps, and why when it
// takes the place of the one asked for; nothing for the chart's own Placidus cusps.
void WriteHouseSystemLine(console::Console& con, const astrocore::ChartRecord& chart) {
  const astrocore::ChartHouses& houses = chart.houses;
  if (!houses.asked || houses.used == astrocore::HouseSystem::kPlacidus) return;
  std::string line = "Sistem de case: ";
  line += chartdraw::HouseSystemName(houses.used);
  if (houses.fellBack) {
    line += " (";
    line += chartdraw::HouseSystemName(*houses.asked);
    line += " nu are răspuns la această latitudine)"_cp437;
  }
  console::WriteLine(con, line);
}

// The fifteen body lines: name, motion and longitude.
void WriteBodyLines(console::Console& con, const astrocore::ChartRecord& chart) {
  std::string label;
  for (int k = 1; k <= astrocore::kBodyCount; ++k) {
    label.assign(astrocore::BodyName[k]);
    label += '-';
    label += chart.bodyMotion[k] == astrocore::BodyMotion::kRetrograde ? "Retrograd" : "Direct";
    WriteLongitude(con, label, chart.bodyLongitude[k]);
  }
}

// The section lines are as wide as the report's own headers.
constexpr std::size_t kHeaderWidth = 36;

// `text`, then a space and dashes up to the header width when it is shorter.
std::string Header(std::string text, bool spaced = false) {
  if (text.size() >= kHeaderWidth) return text;
  if (spaced) text += ' ';
  text.resize(kHeaderWidth, '-');
  return text;
}

// How the section names the second chart and its bodies.
struct SecondWords {
  std::string_view title;
  std::string_view aspectsTitle;
  std::string_view outerLabel;  // after a body of the second chart
};

constexpr SecondWords kTransitWords = {"-TRANZITE ", "-ASPECTE TRANZIT-NATAL", " (tranzit)"};
constexpr SecondWords kSynastryWords = {"-SINASTRIE ", "-ASPECTE PARTENER-NATAL", " (partener)"};
constexpr std::string_view kNatalLabel = " (natal)";

const SecondWords& WordsOf(const SecondChart& second) {
  return second.kind == SecondKind::kTransits ? kTransitWords : kSynastryWords;
}

// "01.01.1980 ora 12.00" of a chart's typed input.
std::string MomentText(const astrocore::ChartInput& input) {
  char text[96];
  std::snprintf(text, sizeof text, "%02.0f.%02.0f.%.0f ora %05.2f", input.day, input.month,
                input.year, input.localTime);
  return text;
}

// A saved chart's place: its name, else its coordinates as typed.
std::string PlaceText(const SecondChart& second) {
  if (!second.placeName.empty()) return chartplace::ProgramBytes(second.placeName);
  return "long. " + textcore::FormatReal(second.chart.input.placeLongitude, 1, 2) + " lat. " +
         textcore::FormatReal(second.chart.input.placeLatitude, 1, 2);
}

}  // namespace

std::string SecondChartTitle(const SecondChart& second) {
  std::string title(WordsOf(second).title);
  title += MomentText(second.chart.input);
  if (second.kind == SecondKind::kSynastry) title += ", " + PlaceText(second);
  return Header(title, true);
}

void PrintSecondChartSection(console::Console& con, const astrocore::ChartRecord& natal,
                             const SecondChart& second) {
  const SecondWords& words = WordsOf(second);
  console::WriteLine(con, SecondChartTitle(second));
  WriteBodyLines(con, second.chart);
  console::WriteLine(con, Header(std::string(words.aspectsTitle)));
  const astrocore::CrossAspectGrid grid = astrocore::FindCrossAspects(second.chart, natal);
  for (int o = 1; o <= astrocore::kBodyCount; ++o) {
    for (int i = 1; i <= astrocore::kBodyCount; ++i) {
      const int t = grid[o][i];
      if (t <= 0 || t > astrocore::kAspectCount) continue;
      std::string line(astrocore::BodyName[o]);
      line += words.outerLabel;
      line += " cu ";
      line += astrocore::BodyName[i];
      line += kNatalLabel;
      line += " este in ";
      line += astrocore::AspectName[t];
      console::WriteLine(con, line);
    }
  }
}

std::string LongitudeText(std::string_view label, const chartdraw::LongitudeParts& parts) {
  std::string line(label);
  line += ' ';
  line += textcore::FormatReal(parts.degrees, 3, 0);
  line += textcore::kDegreeSign;
  line += ' ';
  line += chartdraw::SignName[parts.sign];
  line += ' ';
  line += textcore::FormatReal(parts.minutes, 3, 0);
  line += '`';
  line += textcore::FormatReal(parts.seconds, 3, 0);
  line += '"';
  line += textcore::FormatReal(parts.whole, 3, 0);
  return line;
}

void PrintReport(console::Console& con, const astrocore::ChartRecord& chart,
                 const SecondChart* second) {
  using astrocore::BodyName;
  console::WriteLine(con, "---------------------------");
  console::WriteLine(con, "TIMPUL SIDERAL:" + textcore::FormatReal(chart.siderealTime, 3, 5));
  WriteZodiacLine(con, chart);

  console::WriteLine(con, "-PLANETELE--------------------------");
  WriteBodyLines(con, chart);

  console::WriteLine(con, "-CASELE-----------------------------");
  WriteHouseSystemLine(con, chart);
  for (int i = 1; i <= astrocore::kHouseCount; ++i) {
    const double v = std::trunc(chart.houseCusp[i] * 10000 + 0.5) / 10000;
    WriteLongitude(con, "Casa " + std::to_string(i), v);
  }

  console::WriteLine(con, "-ASPECTELE--------------------------");
  for (int a = 1; a <= astrocore::kBodyCount; ++a) {
    for (int b = 1; b <= astrocore::kBodyCount; ++b) {
      const int t = chart.aspectGrid[a][b];
      // A grid not made by the chart computation could hold anything: skip what is no aspect.
      if (t <= 0 || t > astrocore::kAspectCount) continue;
      std::string line(BodyName[a]);
      line += " cu ";
      line += BodyName[b];
      line += " este in ";
      line += astrocore::AspectName[t];
      console::WriteLine(con, line);
    }
  }
  if (second != nullptr) PrintSecondChartSection(con, chart, *second);
  console::WriteLine(con, "-GATA-----------------------------");
}

void PrintSavedReport(console::Console& con, const astrocore::ChartRecord& chart,
                      std::string_view heading, const SecondChart* second) {
  con.utf8Output = true;  // the degree signs and the rest of the code page as UTF-8
  if (!heading.empty()) console::WriteLine(con, heading);
  PrintReport(con, chart, second);
}

bool WriteReportFile(fileset::FileSet& files, std::string_view name,
                     const astrocore::ChartRecord& chart, std::string_view heading,
                     const SecondChart* second) {
  std::FILE* file = fileset::BeginFile(files, name);
  if (file == nullptr) return false;
  console::Console con = console::StreamConsole(nullptr, file);
  PrintSavedReport(con, chart, heading, second);
  console::Flush(con);
  return fileset::EndFile(files, file, con.outputError == 0, con.outputError);
}

}  // namespace natalchart
