// The natal chart with its zone from the zone database (--tz, --tz=auto) and its place from
// the atlas (--place, --find-place): the zone each case of Romania's and the world's clock
// history gives, the same chart as the matching --utc-offset, the skipped and the doubled
// hour, the note a default zone earns when the legal time differed, and the listing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "astrocore/chart.h"
#include "chartplace/place_option.h"
#include "cmdline/zone_option.h"
#include "natalchart/program.h"
#include "natalchart/report.h"
#include "support/files.h"
#include "support/memory_console.h"
#include "support/run_program.h"
#include "textcore/charset.h"

namespace natalchart {
namespace {

using astrotest::ProgramRun;

constexpr const char* kZoneLabel = "Diferenta de fus orar fata de GMT:";

struct Answered {
  ChartAnswers answers;
  std::string output;
};

Answered Answer(const std::string& typed, const NatalOptions& options) {
  astrotest::MemoryConsole mc(typed);
  Answered a;
  a.answers = ReadChartInput(mc.con, options);
  a.output = mc.Output();
  return a;
}

std::string ReportOf(const astrocore::ChartInput& input) {
  astrotest::MemoryConsole mc;
  PrintReport(mc.con, astrocore::ComputeChart(input));
  return mc.Output();
}

// The zone line's value: "-3.00" and the like.
std::string ZoneValue(const std::string& output) {
  const std::size_t at = output.find(kZoneLabel);
  if (at == std::string::npos) return "";
  const std::size_t start = at + std::string(kZoneLabel).size();
  return output.substr(start, output.find('\n', start) - start);
}

struct ZoneCase {
  const char* what;
  const char* zone;
  const char* typed;      // the whole dialogue, coordinates typed
  const char* utcOffset;  // the --utc-offset that gives the same chart; null: no chart
  const char* zoneValue;  // the zone line's value
  bool noted;             // a note on a doubled hour
};

class NatalZoneCases : public ::testing::TestWithParam<ZoneCase> {};

// Each case read with --tz gives the zone difference and chart of its --utc-offset.
TEST_P(NatalZoneCases, GiveTheChartOfTheMatchingUtcOffset) {
  const ZoneCase& c = GetParam();
  NatalOptions byZone;
  byZone.zoneName = c.zone;
  const Answered zoned = Answer(c.typed, byZone);
  if (c.utcOffset == nullptr) {
    EXPECT_TRUE(zoned.answers.failed);
    EXPECT_EQ(zoned.output.find(kZoneLabel), std::string::npos) << "no zone line";
    return;
  }
  ASSERT_FALSE(zoned.answers.failed);
  NatalOptions byOffset;
  std::string problem;
  ASSERT_TRUE(cmdline::TakeUtcOffset(c.utcOffset, byOffset.zoneDifference, problem));
  const Answered offset = Answer(c.typed, byOffset);
  EXPECT_NEAR(zoned.answers.input.zoneDifference, offset.answers.input.zoneDifference, 1e-12);
  EXPECT_EQ(ReportOf(zoned.answers.input), ReportOf(offset.answers.input));
  EXPECT_EQ(ZoneValue(zoned.output), c.zoneValue);
  EXPECT_EQ(ZoneValue(offset.output), c.zoneValue);
  // The added line follows the zone line and is the line of the saved report too.
  ASSERT_FALSE(zoned.answers.zoneLine.empty());
  EXPECT_NE(zoned.output.find(std::string(c.zoneValue) + "\n" + zoned.answers.zoneLine + "\n"),
            std::string::npos);
  EXPECT_EQ(zoned.answers.zoneNote.empty(), !c.noted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NatalZoneCases,
    ::testing::Values(
        // Before October 1891 Romania kept local mean time: the birthplace's own, Cluj-Napoca's
        // at 23°36' E being 1:34:24 east of Greenwich.
        ZoneCase{"Cluj 1880", "Europe/Bucharest", "1\n6\n1880\n12.00\n0\n-23.36\n46.46\n",
                 "+1.5733333333333333", "-1.57", false},
        ZoneCase{"Bucharest Mean Time 1920", "Europe/Bucharest",
                 "1\n7\n1920\n12.00\n0\n-26.06\n44.26\n", "+1.74", "-1.74", false},
        ZoneCase{"summer 1935", "Europe/Bucharest", "15\n7\n1935\n12.00\n0\n-26.06\n44.26\n", "+3",
                 "-3.00", false},
        ZoneCase{"no summer time in 1975", "Europe/Bucharest",
                 "15\n7\n1975\n12.00\n0\n-26.06\n44.26\n", "+2", "-2.00", false},
        ZoneCase{"summer 1985", "Europe/Bucharest", "15\n7\n1985\n15.00\n0\n-26.06\n44.26\n", "+3",
                 "-3.00", false},
        ZoneCase{"the skipped hour", "Europe/Bucharest", "29\n3\n2020\n3.30\n0\n-26.06\n44.26\n",
                 nullptr, "", false},
        ZoneCase{"the doubled hour", "Europe/Bucharest", "25\n10\n2020\n3.30\n0\n-26.06\n44.26\n",
                 "+3", "-3.00", true},
        ZoneCase{"New York 1969", "America/New_York", "20\n7\n1969\n22.56\n0\n74.00\n40.43\n", "-4",
                 "4.00", false},
        ZoneCase{"Kolkata", "Asia/Kolkata", "1\n7\n1980\n12.00\n0\n-88.22\n22.34\n", "+5.5",
                 "-5.50", false},
        ZoneCase{"Kathmandu", "Asia/Kathmandu", "1\n1\n2000\n12.00\n0\n-85.19\n27.42\n", "+5.75",
                 "-5.75", false},
        ZoneCase{"Lord Howe summer", "Australia/Lord_Howe",
                 "1\n1\n2020\n12.00\n0\n-159.05\n-31.33\n", "+11", "-11.00", false},
        ZoneCase{"Lord Howe winter", "Australia/Lord_Howe",
                 "1\n7\n2020\n12.00\n0\n-159.05\n-31.33\n", "+10.5", "-10.50", false}),
    [](const ::testing::TestParamInfo<ZoneCase>& info) {
      std::string name;
      for (const char c : std::string(info.param.what)) name += std::isalnum(c) ? c : '_';
      return name;
    });

ProgramRun RunNatal(const std::vector<std::string>& options, const std::string& answers,
                    const std::vector<std::string>& environment = {}) {
  std::vector<std::string> command = {ASTRO_NATALCHART_EXE};
  command.insert(command.end(), options.begin(), options.end());
  return astrotest::RunProgram({.command = command,
                                .input = answers,
                                .keys = "32,32,32,32",
                                .snapshots = true,
                                .environment = environment});
}

// The report: everything after the zone line and the line naming the zone, if any.
std::string ReportPart(const std::string& out) {
  const std::size_t at = out.find("---------------------------\nTIMPUL SIDERAL");
  return at == std::string::npos ? "" : out.substr(at);
}

constexpr const char* kSummer1985 = "15\n7\n1985\n15.00\n0\n-26.06\n44.26\n";

TEST(NatalTz, SummerTimeInBucharestIsTheChartOfUtcPlusThree) {
  const ProgramRun zoned = RunNatal({"--tz=Europe/Bucharest"}, kSummer1985);
  const ProgramRun offset = RunNatal({"--utc-offset=+3"}, kSummer1985);
  ASSERT_EQ(zoned.status, 0) << zoned.err;
  EXPECT_EQ(zoned.err, "");
  EXPECT_NE(zoned.out.find(std::string(kZoneLabel) +
                           "-3.00\nFus orar: Europe/Bucharest, EEST, UTC+03:00, ora de var\x85\n"),
            std::string::npos)
      << zoned.out;
  EXPECT_NE(ReportPart(zoned.out), "");
  EXPECT_EQ(ReportPart(zoned.out), ReportPart(offset.out));
  EXPECT_EQ(zoned.snapshots.size(), 4u);
}

// --place asks no place: the chart is that of the atlas's coordinates in the place's zone.
TEST(NatalPlace, AsksNoPlaceAndGivesTheChartOfTheAtlasPoint) {
  const ProgramRun placed = RunNatal({"--place=Bucuresti"}, "15\n7\n1985\n15.00\n");
  ASSERT_EQ(placed.status, 0) << placed.err;
  EXPECT_EQ(placed.err, "");
  EXPECT_EQ(placed.out.find("Folosesti tabelul"), std::string::npos);
  EXPECT_EQ(placed.out.find("Longitudinea"), std::string::npos);
  EXPECT_NE(placed.out.find("Ora locala (OO.MM(SS/6)):Locul: Bucharest (Bucuresti, RO) - "
                            "Latitudine:44.2594N, Longitudine:-26.0638E"),
            std::string::npos)
      << placed.out;
  EXPECT_NE(placed.out.find(std::string(kZoneLabel) + "-3.00\nFus orar: Europe/Bucharest, EEST"),
            std::string::npos);

  char typed[160];
  std::snprintf(typed, sizeof typed, "15\n7\n1985\n15.00\n0\n%.17g\n%.17g\n",
                chartplace::PlaceLongitudeOf(26.10626), chartplace::PlaceLatitudeOf(44.43225));
  const ProgramRun offset = RunNatal({"--utc-offset=+3"}, typed);
  EXPECT_NE(ReportPart(placed.out), "");
  EXPECT_EQ(ReportPart(placed.out), ReportPart(offset.out));
  EXPECT_EQ(placed.snapshots.size(), 4u);
  // The same chart with the zone named: the place's zone is the zone.
  EXPECT_EQ(
      ReportPart(
          RunNatal({"--place=Bucuresti", "--tz=Europe/Bucharest"}, "15\n7\n1985\n15.00\n").out),
      ReportPart(placed.out));
}

TEST(NatalTz, TheSkippedHourEndsWithOneLineAndNoChart) {
  const ProgramRun run =
      RunNatal({"--tz=Europe/Bucharest"}, "29\n3\n2020\n3.30\n0\n-26.06\n44.26\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "natalchart: 29.03.2020 03:30 never happened in Europe/Bucharest: the clocks went from "
            "03:00 to 04:00 (UTC+02:00 to UTC+03:00)\n");
  EXPECT_EQ(ReportPart(run.out), "");
  EXPECT_EQ(run.out.find(kZoneLabel), std::string::npos);
  EXPECT_TRUE(run.snapshots.empty()) << "no window";
}

TEST(NatalTz, TheDoubledHourTakesSummerTimeAndSaysHowToGetTheOther) {
  const ProgramRun run =
      RunNatal({"--tz=Europe/Bucharest"}, "25\n10\n2020\n3.30\n0\n-26.06\n44.26\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "natalchart: 25.10.2020 03:30 happened twice in Europe/Bucharest (the clocks went back "
            "from 04:00 to 03:00): the chart takes the first, UTC+03:00 (EEST); --utc-offset=+2 "
            "gives the second, UTC+02:00 (EET)\n");
  EXPECT_NE(run.out.find(std::string(kZoneLabel) + "-3.00\n"), std::string::npos);
  EXPECT_EQ(run.snapshots.size(), 4u);
}

// --tz=auto takes the zone of the atlas place nearest to the chart, and names it.
TEST(NatalTz, AutoTakesTheNearestPlacesZone) {
  // Bucuresti from the city table.
  const ProgramRun run = RunNatal({"--tz=auto"},
                                  "15\n7\n1985\n15.00\n1\n\x1b"
                                  "11\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find(std::string(kZoneLabel) +
                         "-3.00\nFus orar: Europe/Bucharest (cel mai apropiat loc din atlas: "
                         "Bucuresti (Bucuresti, RO)), EEST, UTC+03:00, ora de var\x85\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(ReportPart(run.out), ReportPart(RunNatal({"--utc-offset=+3"},
                                                     "15\n7\n1985\n15.00\n1\n\x1b"
                                                     "11\n")
                                                .out));
}

// Without a zone option the zone still follows the longitude, byte for byte; a note on
// standard error, after the zone line, says when the legal time differed.
TEST(NatalDefaultZone, ANoteWhenTheLegalTimeDiffered) {
  const std::string cityAnswers =
      "15\n7\n1985\n15.00\n1\n\x1b"
      "11\n";
  const ProgramRun noted = RunNatal({}, cityAnswers);
  EXPECT_EQ(noted.status, 0);
  EXPECT_EQ(noted.err,
            "natalchart: on 15.07.1985 15:00 the legal time at this place was UTC+03:00 "
            "(Europe/Bucharest, EEST), not UTC+02:00 as the longitude gives; --tz=auto or "
            "--utc-offset=+3 gives the legal time\n");
  // Without an atlas there is nothing to say, and the run is the same.
  const ProgramRun without = RunNatal({}, cityAnswers, {"ASTROGRAMA_ATLAS=/nonexistent/atlas.tsv"});
  EXPECT_EQ(without.status, 0);
  EXPECT_EQ(without.err, "");
  EXPECT_EQ(without.out, noted.out);
  EXPECT_EQ(ZoneValue(noted.out), "-2.00");
  // An answer that failed: its line stands alone.
  const ProgramRun failed = RunNatal({}, "15\n7\n1985\n15.00\n0\n-26.06\nx\n");
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err,
            "natalchart: the answer to \"Latitudinea locului (S-) (GG.MM):\" is not a number: "
            "\"x\"\n");
  // Timisoara from the city table keeps UTC+1 from its longitude; the legal time was UTC+2.
  const ProgramRun timisoara = RunNatal({},
                                        "1\n1\n1980\n12.00\n1\n\x1b"
                                        "47\n");
  EXPECT_EQ(ZoneValue(timisoara.out), "-1.00");
  EXPECT_NE(timisoara.err.find("was UTC+02:00 (Europe/Bucharest, EET), not UTC+01:00"),
            std::string::npos)
      << timisoara.err;
}

TEST(NatalTz, TheSavedReportBeginsWithTheZone) {
  const astrotest::TempFolder folder("natal-tz");
  const ProgramRun run =
      RunNatal({"--tz=Europe/Bucharest", "--save=" + folder.Path()}, kSummer1985);
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream file(folder.Path() + "/natalchart-report.txt", std::ios::binary);
  const std::string saved{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(
      saved.starts_with("Fus orar: Europe/Bucharest, EEST, UTC+03:00, ora de vară\n"
                        "---------------------------\n"))
      << saved.substr(0, 200);
  EXPECT_EQ(saved.substr(saved.find('\n') + 1), textcore::Cp437ToUtf8(ReportPart(run.out)));
}

// A run that fails leaves the --save folder as it was, and its one line stands alone: the
// hour the zone skipped (no report, no window), and answers out of their range (the report
// as ever), one of them where the default zone would otherwise earn its note.
TEST(NatalTz, ARunThatFailsSavesNothingAndSaysOneLine) {
  const struct {
    std::vector<std::string> options;
    const char* answers;
    const char* line;  // in the one line on standard error
    bool reported;
  } cases[] = {
      {{"--tz=Europe/Bucharest"},
       "29\n3\n2020\n3.30\n0\n-26.06\n44.26\n",
       "29.03.2020 03:30 never happened in Europe/Bucharest",
       false},
      {{"--tz=Europe/Bucharest"},
       "15\n13\n1985\n15.00\n0\n-26.06\n44.26\n",
       "the answer to \"Luna=\" is out of range: \"13\"",
       true},
      {{},
       "15\n7\n1985\n15.75\n0\n-26.06\n44.26\n",
       "the answer to \"Ora locala (OO.MM(SS/6)):\" is out of range: \"15.75\"",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    const astrotest::TempFolder folder("natal-tz-failed");
    std::vector<std::string> options = c.options;
    options.push_back("--save=" + folder.Path());
    const ProgramRun run = RunNatal(options, c.answers);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("natalchart: ")) << run.err;
    EXPECT_NE(run.err.find(c.line), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_EQ(ReportPart(run.out).empty(), !c.reported);
    EXPECT_EQ(run.snapshots.empty(), !c.reported);
    EXPECT_TRUE(astrotest::FolderFiles(folder.Path()).empty());
  }
}

// --find-place lists and ends: no question and no window, even without a display.
TEST(NatalFindPlace, ListsWithoutQuestionsOrWindow) {
  if (!astrotest::HaveCommand("faketime")) GTEST_SKIP() << "faketime is not installed";
  const ProgramRun run = astrotest::RunProgram(
      {.command = {"faketime", "-f", "2024-01-15 12:00:00", ASTRO_NATALCHART_EXE,
                   "--find-place=Vaslui, RO"},
       .driver = std::nullopt,
       // In a sanitized build the time library is preloaded ahead of
       // the sanitizer, and the leak check at exit aborts on the faked
       // clock.
       .environment = {"ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"},
       .unset = {"DISPLAY", "WAYLAND_DISPLAY"}});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.out.starts_with(
      "Name    Region  Country  Latitude    Longitude   GG.MM    GGG.MM    Zone              "
      "Today\n"
      "Vaslui  Vaslui  RO       46.63333 N  27.73333 E  46.3800  -27.4400  Europe/Bucharest  "
      "UTC+02:00 (EET)\n"))
      << run.out;
  const ProgramRun none = astrotest::RunProgram(
      {.command = {ASTRO_NATALCHART_EXE, "--find-place=Qqqqzz"}, .driver = std::nullopt});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_TRUE(
      none.err.starts_with("natalchart: no place named 'Qqqqzz' in the atlas; the closest "
                           "names: "))
      << none.err;
}

}  // namespace
}  // namespace natalchart
