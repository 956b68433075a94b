// natalchart --save --format end to end: every kind asked for is written beside the report,
// and each holds what the run showed and printed. An SVG or a PDF page rasterised looks like
// its screen's PNG, the PDF opens with the report's lines and names the chart, and the JSON
// holds the report's values before their rounding (the documented example is the program's
// own output). A later run leaves only its own kinds, and a file of any kind that cannot be
// written keeps the earlier set whole.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "astrocore/chart.h"
#include "natalchart/saved_formats.h"
#include "support/example_1980.h"
#include "support/files.h"
#include "support/held_run.h"
#include "support/indexed_png.h"
#include "support/page_likeness.h"
#include "support/run_program.h"
#include "textcore/charset.h"
#include "textcore/number_format.h"

namespace {

using astrotest::FolderContents;
using astrotest::FolderFiles;
using astrotest::ProgramRun;
using astrotest::TempFolder;

const std::vector<std::string> kScreens = {"natalchart-1-names", "natalchart-2-symbols",
                                           "natalchart-3-distances", "natalchart-4-angles"};

ProgramRun RunSaving(const std::string& folder, const std::string& formats,
                     const std::string& input = astrotest::kNatalAnswers1980) {
  return astrotest::RunProgram(
      {.command = {ASTRO_NATALCHART_EXE, "--save=" + folder, "--format=" + formats},
       .input = input,
       .keys = "32,32,32,32"});
}

// The names a run of these kinds writes, sorted.
std::vector<std::string> NamesOf(bool png, bool svg, bool pdf, bool json) {
  std::vector<std::string> names = {"natalchart-report.txt"};
  for (const std::string& screen : kScreens) {
    if (png) names.push_back(screen + ".png");
    if (svg) names.push_back(screen + ".svg");
  }
  if (pdf) names.push_back("natalchart.pdf");
  if (json) names.push_back("natalchart.json");
  std::sort(names.begin(), names.end());
  return names;
}

// What a command prints on its standard output.
std::string Output(const std::string& command, const std::string& folder) {
  const std::string path = folder + "/command-output.txt";
  EXPECT_EQ(std::system((command + " > '" + path + "'").c_str()), 0) << command;
  const std::string text = astrotest::ReadFileText(path);
  std::filesystem::remove(path);
  return text;
}

// Runs of blanks as one, none at either end: a line as pdftotext gives it back.
std::string Squeezed(const std::string& line) {
  std::string out;
  for (const char c : line) {
    if (c == ' ' || c == '\t' || c == '\f' || c == '\r') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The pages of a PDF (pdfinfo); 0 when it cannot be read.
int PageCount(const std::string& pdf, const std::string& scratch) {
  const std::string info = Output("pdfinfo '" + pdf + "'", scratch);
  const std::size_t pages = info.find("Pages:");
  return pages == std::string::npos ? 0 : std::atoi(info.c_str() + pages + 6);
}

// The lines of the PDF's report pages (all but the screens' last four) as pdftotext shows
// them, squeezed, blank ones left out.
std::vector<std::string> PdfReportLines(const std::string& pdf, const std::string& scratch) {
  const int reportPages = PageCount(pdf, scratch) - static_cast<int>(kScreens.size());
  if (reportPages < 1) return {};
  const std::string text =
      Output("pdftotext -layout -l " + std::to_string(reportPages) + " '" + pdf + "' -", scratch);
  std::vector<std::string> shown;
  for (const std::string& line : Lines(text)) {
    if (!Squeezed(line).empty()) shown.push_back(Squeezed(line));
  }
  return shown;
}

// The lines of a saved report, squeezed as pdftotext's are.
std::vector<std::string> ReportLines(const std::string& path) {
  std::vector<std::string> report;
  for (const std::string& line : Lines(astrotest::ReadFileText(path))) {
    report.push_back(Squeezed(line));
  }
  return report;
}

// The lines as one, a blank between each two.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

rapidjson::Document ParsedJson(const std::string& path) {
  const std::string text = astrotest::ReadFileText(path);
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
  EXPECT_FALSE(doc.HasParseError()) << path;
  return doc;
}

// One run of the 1980 example writing every kind, shared by the checks of what each holds.
class NatalChartAllKinds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    temp_ = std::make_unique<TempFolder>("astro-natal-formats");
    folder_ = temp_->Path() + "/charts";
    run_ = std::make_unique<ProgramRun>(RunSaving(folder_, "png,svg,pdf,json"));
  }
  static void TearDownTestSuite() {
    run_.reset();
    temp_.reset();
  }
  void SetUp() override {
    ASSERT_EQ(run_->status, 0) << run_->err;
    ASSERT_EQ(run_->err, "");
  }

  static std::string Path(const std::string& name) { return folder_ + "/" + name; }
  static astrotest::RgbImage Png(const std::string& name) {
    astrotest::IndexedImage png;
    EXPECT_TRUE(astrotest::ReadIndexedPng(Path(name), png)) << name;
    return astrotest::RgbOf(png);
  }
  static int PdfPages() { return PageCount(Path("natalchart.pdf"), temp_->Path()); }
  static rapidjson::Document Json() { return ParsedJson(Path("natalchart.json")); }

  static std::unique_ptr<TempFolder> temp_;
  static std::string folder_;
  static std::unique_ptr<ProgramRun> run_;
};

std::unique_ptr<TempFolder> NatalChartAllKinds::temp_;
std::string NatalChartAllKinds::folder_;
std::unique_ptr<ProgramRun> NatalChartAllKinds::run_;

TEST_F(NatalChartAllKinds, EachKindIsWrittenBesideTheReport) {
  EXPECT_EQ(FolderFiles(folder_), NamesOf(true, true, true, true));
  for (const std::string& name : FolderFiles(folder_)) {
    EXPECT_TRUE(fileset::InSeries(natalchart::kSavedFiles, name)) << name;
  }
  // The report is written as ever.
  EXPECT_EQ(astrotest::ReadFileText(Path("natalchart-report.txt")),
            textcore::Cp437ToUtf8(
                astrotest::ReadFileText(std::string(ASTRO_TEST_DATA_DIR) + "/report_1980.txt")));
}

TEST_F(NatalChartAllKinds, EachSvgLooksLikeItsScreen) {
  ASSERT_TRUE(astrotest::HaveCommand("rsvg-convert")) << "install librsvg2-bin";
  for (const std::string& screen : kScreens) {
    astrotest::RgbImage svg;
    ASSERT_TRUE(astrotest::RasteriseSvg(Path(screen + ".svg"), svg)) << screen;
    EXPECT_EQ(astrotest::Unlike(Png(screen + ".png"), svg), "") << screen;
  }
  // Each is its own screen, not the first one four times.
  astrotest::RgbImage first;
  ASSERT_TRUE(astrotest::RasteriseSvg(Path(kScreens[0] + ".svg"), first));
  EXPECT_NE(astrotest::Unlike(Png(kScreens[1] + ".png"), first), "");
}

TEST_F(NatalChartAllKinds, ThePdfNamesTheChartAndHoldsTheReportThenEachScreen) {
  ASSERT_TRUE(astrotest::HaveCommand("pdftoppm")) << "install poppler-utils";
  const std::string info = Output("pdfinfo '" + Path("natalchart.pdf") + "'", temp_->Path());
  EXPECT_NE(info.find("Title:           Astrograma: 01.01.1980 12.00, 44°26′N 26°06′E\n"),
            std::string::npos)
      << info;
  const int pages = PdfPages();
  const int reportPages = pages - static_cast<int>(kScreens.size());
  ASSERT_GE(reportPages, 1) << info;

  // Every line of the report, Romanian letters and degree signs included, in order.
  const std::vector<std::string> shown = PdfReportLines(Path("natalchart.pdf"), temp_->Path());
  EXPECT_EQ(shown, ReportLines(Path("natalchart-report.txt")));
  EXPECT_NE(std::find_if(shown.begin(), shown.end(),
                         [](const std::string& line) {
                           return line.find("Săgetător") != std::string::npos;
                         }),
            shown.end());

  for (std::size_t i = 0; i < kScreens.size(); ++i) {
    astrotest::RgbImage page;
    ASSERT_TRUE(astrotest::RasterisePdfScreenPage(
        Path("natalchart.pdf"), reportPages + 1 + static_cast<int>(i), 640, 480, page));
    EXPECT_EQ(astrotest::Unlike(Png(kScreens[i] + ".png"), page), "") << kScreens[i];
  }
}

// The example of the format's documentation is this run's file, byte for byte, and the
// excerpt the page shows is made of its lines, in order.
TEST_F(NatalChartAllKinds, TheJsonIsTheDocumentedExample) {
  const std::string documented =
      astrotest::ReadFileText(std::string(ASTRO_DOCS_DIR) + "/chart-1980.json");
  ASSERT_FALSE(documented.empty());
  EXPECT_EQ(astrotest::ReadFileText(Path("natalchart.json")), documented);

  const std::string page = astrotest::ReadFileText(std::string(ASTRO_DOCS_DIR) + "/chart-json.md");
  const std::size_t start = page.find("```json\n");
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = page.find("```\n", start + 8);
  ASSERT_NE(end, std::string::npos);
  const std::vector<std::string> example = Lines(documented);
  auto at = example.begin();
  for (const std::string& line : Lines(page.substr(start + 8, end - start - 8))) {
    at = std::find(at, example.end(), line);
    ASSERT_NE(at, example.end()) << "not in the example, or out of order: " << line;
  }
}

// The JSON's numbers are the chart's own; rounded and split as the report does, they give
// the report's lines back.
TEST_F(NatalChartAllKinds, TheJsonHoldsTheReportsValuesBeforeRounding) {
  const astrocore::ChartRecord chart = astrocore::ComputeChart(astrotest::kChartInput1980);
  const rapidjson::Document doc = Json();
  const std::vector<std::string> report =
      Lines(astrotest::ReadFileText(Path("natalchart-report.txt")));
  ASSERT_GT(report.size(), 40u);
  EXPECT_EQ(report[1],
            "TIMPUL SIDERAL:" + textcore::FormatReal(doc["siderealTime"].GetDouble(), 3, 5));

  // "Soarele-Direct  10° Capricorn   8` 56"280": the body, its motion, degrees, sign,
  // minutes and seconds; the cusps' lines likewise, after the fifteen bodies' and a title.
  const auto& bodies = doc["bodies"];
  const auto& cusps = doc["cusps"];
  ASSERT_EQ(bodies.Size(), 15u);
  ASSERT_EQ(cusps.Size(), 12u);
  const auto reportLine = [](const std::string& label, const rapidjson::Value& v) {
    char parts[64];
    std::snprintf(parts, sizeof parts, "%3d° %s %3d`%3d\"", v["degree"].GetInt(),
                  v["sign"].GetString(), v["minute"].GetInt(), v["second"].GetInt());
    return label + " " + parts;
  };
  for (rapidjson::SizeType i = 0; i < bodies.Size(); ++i) {
    const auto& body = bodies[i];
    EXPECT_EQ(body["longitude"].GetDouble(), chart.bodyLongitude[i + 1]) << i;
    EXPECT_TRUE(body["speed"].IsNull()) << "the mean orbits give no speeds";
    const std::string motion =
        std::string(body["motion"].GetString()) == "retrograde" ? "Retrograd" : "Direct";
    const std::string label = std::string(body["name"].GetString()) + "-" + motion;
    EXPECT_TRUE(report[3 + i].starts_with(reportLine(label, body))) << report[3 + i];
  }
  for (rapidjson::SizeType i = 0; i < cusps.Size(); ++i) {
    EXPECT_EQ(cusps[i]["longitude"].GetDouble(), chart.houseCusp[i + 1]) << i;
    const std::string label = "Casa " + std::to_string(i + 1);
    EXPECT_TRUE(report[19 + i].starts_with(reportLine(label, cusps[i]))) << report[19 + i];
  }

  // The aspects in the report's order: "Soarele cu Luna este in Opozitie (180)".
  std::map<std::string, std::string> names;
  for (const auto& body : bodies.GetArray())
    names[body["body"].GetString()] = body["name"].GetString();
  const auto& aspects = doc["aspects"];
  ASSERT_EQ(report.size(), 32 + aspects.Size() + 1);
  for (rapidjson::SizeType i = 0; i < aspects.Size(); ++i) {
    const auto& aspect = aspects[i];
    const std::string line = names[aspect["first"].GetString()] + " cu " +
                             names[aspect["second"].GetString()] + " este in " +
                             aspect["aspect"].GetString() + " (" +
                             std::to_string(aspect["angle"].GetInt()) + ")";
    EXPECT_EQ(report[32 + i], line);
  }
}

// A place or zone the run took by name is named in the JSON (the atlas's name in UTF-8, the
// IANA zone the chart follows), and the PDF's report begins with the zone's line as the saved
// report does.
TEST(NatalChartFormats, ThePlaceAndZoneTakenByNameAreNamed) {
  ASSERT_TRUE(astrotest::HaveCommand("pdftotext")) << "install poppler-utils";
  const char* kIasi = "Ia\xC5\x9Fi";  // with the s-cedilla the atlas spells it with
  const struct {
    std::vector<std::string> options;
    const char* answers;
    const char* place;  // null: no name
    const char* zone;   // null: no name, and no zone line at the report's head
  } cases[] = {
      {{"--place=Iasi"}, "15\n7\n1985\n15.00\n", kIasi, "Europe/Bucharest"},
      {{"--place=Iasi", "--utc-offset=+3"}, "15\n7\n1985\n15.00\n", kIasi, nullptr},
      {{"--tz=Europe/Bucharest"},
       "15\n7\n1985\n15.00\n0\n-26.06\n44.26\n",
       nullptr,
       "Europe/Bucharest"},
      {{"--tz=auto"}, "20\n7\n1969\n22.56\n0\n74.00\n40.43\n", nullptr, "America/New_York"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.front());
    const TempFolder temp("astro-natal-formats");
    const std::string folder = temp.Path() + "/charts";
    std::vector<std::string> command = {ASTRO_NATALCHART_EXE, "--save=" + folder,
                                        "--format=pdf,json"};
    command.insert(command.end(), c.options.begin(), c.options.end());
    const ProgramRun run =
        astrotest::RunProgram({.command = command, .input = c.answers, .keys = "32,32,32,32"});
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document doc = ParsedJson(folder + "/natalchart.json");
    const rapidjson::Value& place = doc["input"]["place"]["name"];
    const rapidjson::Value& zone = doc["input"]["zone"]["name"];
    EXPECT_EQ(place.IsNull(), c.place == nullptr);
    if (c.place != nullptr && place.IsString()) {
      EXPECT_STREQ(place.GetString(), c.place);
    }
    EXPECT_EQ(zone.IsNull(), c.zone == nullptr);
    if (c.zone != nullptr && zone.IsString()) {
      EXPECT_STREQ(zone.GetString(), c.zone);
    }

    const std::vector<std::string> report = ReportLines(folder + "/natalchart-report.txt");
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.front().starts_with(std::string("Fus orar: ") + (c.zone ? c.zone : "")),
              c.zone != nullptr)
        << report.front();
    // The PDF breaks a line wider than its page (the zone's line of --tz=auto) over two.
    EXPECT_EQ(Joined(PdfReportLines(folder + "/natalchart.pdf", temp.Path())), Joined(report));
  }
}

// Runs one after another into one folder: each leaves exactly its own kinds, whatever the
// run before it wrote, and the user's files stay.
TEST(NatalChartFormats, EachRunLeavesExactlyItsOwnKinds) {
  const TempFolder temp("astro-natal-formats");
  const std::string folder = temp.Path() + "/charts";
  ASSERT_EQ(RunSaving(folder, "png,svg,pdf,json").status, 0);
  astrotest::WriteFileText(folder + "/natalchart.pdf.bak", "own");
  const struct {
    const char* formats;
    bool png, svg, pdf, json;
  } runs[] = {
      {"png", true, false, false, false},    {"json", false, false, false, true},
      {"pdf,svg", false, true, true, false}, {"svg,json,svg", false, true, false, true},
      {"pdf,png", true, false, true, false}, {"json,pdf,svg,png", true, true, true, true},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.formats);
    const ProgramRun run = RunSaving(folder, r.formats);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<std::string> expected = NamesOf(r.png, r.svg, r.pdf, r.json);
    expected.push_back("natalchart.pdf.bak");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderFiles(folder), expected);
  }
  // Without --format, the PNGs alone, as ever.
  const ProgramRun plain =
      astrotest::RunProgram({.command = {ASTRO_NATALCHART_EXE, "--save=" + folder},
                             .input = astrotest::kNatalAnswers1980,
                             .keys = "32,32,32,32"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  std::vector<std::string> expected = NamesOf(true, false, false, false);
  expected.push_back("natalchart.pdf.bak");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderFiles(folder), expected);
}

// The 1980 chart one day later: an earlier set told apart from the example's.
constexpr const char* kOtherAnswers = "2\n1\n1980\n12.00\n0\n-26.06\n44.26\n";

// A file of any kind that cannot be written fails the run with one line naming it, and the
// earlier run's set stays as it was, whatever kinds it held.
TEST(NatalChartFormats, AFileOfAnyKindThatCannotBeWrittenKeepsTheEarlierSet) {
  const struct {
    const char* formats;
    const char* shell;           // runs the program as "$0" "$@"
    const char* folderInTheWay;  // made where the file would go
    const char* errAfterFolder;  // the error line after "natalchart: cannot write <folder>/"
  } cases[] = {
      {"pdf", "exec \"$0\" \"$@\"", "natalchart.pdf", "natalchart.pdf: Is a directory\n"},
      {"json,svg", "exec \"$0\" \"$@\"", "natalchart.json", "natalchart.json: Is a directory\n"},
      {"svg", "exec \"$0\" \"$@\"", "natalchart-3-distances.svg",
       "natalchart-3-distances.svg: Is a directory\n"},
      // The report fits within the limit; the first file of the kind asked does not.
      {"json", "ulimit -f 8 && exec \"$0\" \"$@\"", nullptr, "natalchart.json: File too large\n"},
      {"svg", "ulimit -f 8 && exec \"$0\" \"$@\"", nullptr,
       "natalchart-1-names.svg: File too large\n"},
      {"pdf", "ulimit -f 8 && exec \"$0\" \"$@\"", nullptr, "natalchart.pdf: File too large\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.formats) + " " + c.errAfterFolder);
    const TempFolder temp("astro-natal-formats");
    const std::string folder = temp.Path() + "/charts";
    ASSERT_EQ(RunSaving(folder, "png,svg,pdf,json", kOtherAnswers).status, 0);
    if (c.folderInTheWay != nullptr) {
      std::filesystem::remove(folder + "/" + c.folderInTheWay);
      std::filesystem::create_directory(folder + "/" + c.folderInTheWay);
    }
    const std::map<std::string, std::string> before = FolderContents(folder);
    const ProgramRun run = astrotest::RunProgram(
        {.command = {"sh", "-c", c.shell, ASTRO_NATALCHART_EXE, "--save=" + folder,
                     std::string("--format=") + c.formats},
         .input = astrotest::kNatalAnswers1980,
         .keys = "32,32,32,32"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "natalchart: cannot write " + folder + "/" + c.errAfterFolder);
    EXPECT_TRUE(FolderContents(folder) == before) << "files changed or left behind";
  }
}

// Interrupted at the second screen, with the PDF open and the JSON written, the run leaves
// the earlier set and no temporary.
TEST(NatalChartFormats, AnInterruptedRunLeavesTheEarlierSet) {
  const TempFolder temp("astro-natal-formats");
  const std::string folder = temp.Path() + "/charts";
  ASSERT_EQ(RunSaving(folder, "png,svg,pdf,json", kOtherAnswers).status, 0);
  const std::map<std::string, std::string> before = FolderContents(folder);
  astrotest::HeldRun held({ASTRO_NATALCHART_EXE, "--save=" + folder, "--format=svg,pdf,json"},
                          astrotest::kNatalAnswers1980, "32,32,32,32", 2);
  ASSERT_TRUE(held.WaitUntilHeld());
  const ProgramRun run = held.End(SIGTERM);
  EXPECT_EQ(run.signal, SIGTERM);
  EXPECT_TRUE(FolderContents(folder) == before) << "files changed or left behind";
}

}  // namespace
