// A batch's row against the dialogue: the chart of each row is the chart of the same answers
// typed in a single run with the matching option (--tz=auto for coordinates alone, --tz,
// --utc-offset, --place), to the last bit, for rows drawn at random; and the batch's options
// against one another and against those of a single chart.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "astrocore/chart.h"
#include "chartbatch/batch_header.h"
#include "chartbatch/row_chart.h"
#include "chartplace/place_option.h"
#include "cmdline/zone_option.h"
#include "natalchart/options.h"
#include "natalchart/program.h"
#include "support/memory_console.h"
#include "support/memory_stream.h"

namespace natalchart {
namespace {

// A row of a table and the single run that should chart it the same.
struct RowAndRun {
  // Always seven cells in the order of the header read in AreTheChartsOfTheSameAnswersTyped; the
  // columns a row's kind leaves out stay empty strings, so cell i always lines up with header
  // column i.
  std::vector<std::string> row;  // date, time, longitude, latitude, place, tz, utc_offset
  std::string answers;           // the dialogue's answers
  // What the single run gets for the same row: a place and its query for atlas rows, a zone name
  // ("auto" or a named zone) for coordinate rows, or an emptied zone name and a zoneDifference for
  // offset rows.
  NatalOptions options;
};

constexpr const char* kPlaces[] = {"Bucuresti", "Cluj-Napoca", "Paris, FR", "New York",
                                   "Kathmandu", "Sydney",      "Iasi"};
constexpr const char* kZones[] = {"Europe/Bucharest", "America/New_York",    "Asia/Kolkata",
                                  "Europe/London",    "Australia/Lord_Howe", "Asia/Kathmandu"};
// Offsets as the utc_offset cell carries them, in hours, including fractions such as +5.5 and
// +5.75.
constexpr const char* kOffsets[] = {"+2", "-5", "+5.5", "+5.75", "0", "-3.5", "+14"};

// Seventeen significant digits print any double so that reading it back gives the same value, so
// the row's text and the typed answers carry identical coordinates.
std::string Exact(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Rows of every kind: coordinates alone, with a zone, with an offset, and an atlas place;
// dates from 1600 to 2100, times with seconds the dialogue can type (tenths of a minute).
std::vector<RowAndRun> RandomRows(int count) {
  const atlas::Atlas atlas = atlas::LoadAtlas();
  // A fixed seed gives the same rows on every run, so a failing row can be repeated.
  std::mt19937 random(2024);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::vector<RowAndRun> rows;
  for (int i = 0; i < count; ++i) {
    RowAndRun r;
    char date[16];
    // Days stop at 28 so that every month has the drawn day and no row is refused for its date.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", pick(1600, 2100), pick(1, 12), pick(1, 28));
    const int hour = pick(0, 23);
    const int minute = pick(0, 59);
    const int tenths = pick(0, 9);
    char time[16];
    // The seconds are tenths times 6: hour 9, minute 5, tenths 7 give the row "09:05:42" and the
    // typed "9.057", the dialogue's OO.MM(SS/6) notation for the same moment.
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", hour, minute, tenths * 6);
    char typedTime[16];
    std::snprintf(typedTime, sizeof typedTime, "%d.%02d%d", hour, minute, tenths);
    const int year = std::stoi(std::string(date, 4));
    // stoi drops leading zeros, so "2024-03-07" is typed as "7\n3\n2024\n" followed by the time.
    const std::string typedDate = std::to_string(std::stoi(std::string(date + 8, 2))) + "\n" +
                                  std::to_string(std::stoi(std::string(date + 5, 2))) + "\n" +
                                  std::to_string(year) + "\n" + typedTime + "\n";
    r.row = {date, time, "", "", "", "", ""};
    // The kinds cycle 0 to 3: coordinates with --tz=auto, coordinates with a zone, coordinates
    // with an offset, an atlas place; 60 rows give 15 of each.
    const int kind = i % 4;
    if (kind == 3) {
      const char* name = kPlaces[pick(0, std::size(kPlaces) - 1)];
      r.row[4] = name;
      r.options.placeQuery = name;
      // The single run gets the entry the lookup chose, while the batch resolves the same name
      // through its own atlas and place memory.
      r.options.place = chartplace::LookUpPlace(atlas, name).chosen;
      r.answers = typedDate;
    } else {
      const double east = pick(-1800000, 1800000) / 1e4;
      const double north = pick(-600000, 700000) / 1e4;
      r.row[2] = Exact(east);
      r.row[3] = Exact(north);
      // After the date come 0 and the coordinates converted into the dialogue's notation, printed
      // exactly.
      r.answers = typedDate + "0\n" + Exact(chartplace::PlaceLongitudeOf(east)) + "\n" +
                  Exact(chartplace::PlaceLatitudeOf(north)) + "\n";
      // Kind 1 overwrites this with a named zone and kind 2 clears it.
      r.options.zoneName = "auto";
    }
    if (kind == 1) {
      r.row[5] = r.options.zoneName = kZones[pick(0, std::size(kZones) - 1)];
    } else if (kind == 2) {
      r.row[6] = kOffsets[pick(0, std::size(kOffsets) - 1)];
      // Cleared so that the offset read below sets the zone difference, not a zone name.
      r.options.zoneName.clear();
      std::string problem;
      // The problem text is not checked; only the parsed zoneDifference is used.
      cmdline::TakeUtcOffset(r.row[6], r.options.zoneDifference, problem);
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

// Every comparison is exact equality, so the batch and the dialogue must agree to the last bit,
// not within a tolerance.
void ExpectSameChart(const astrocore::ChartRecord& a, const astrocore::ChartRecord& b) {
  const double inA[] = {a.input.day,          a.input.month,          a.input.year,
                        a.input.localTime,    a.input.zoneDifference, a.input.placeLongitude,
                        a.input.placeLatitude};
  const double inB[] = {b.input.day,          b.input.month,          b.input.year,
                        b.input.localTime,    b.input.zoneDifference, b.input.placeLongitude,
                        b.input.placeLatitude};
  // The index names the input that differed: 0 day, 1 month, 2 year, 3 local time, 4 zone
  // difference, 5 longitude, 6 latitude.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(inA[i], inB[i]) << "input " << i;
  EXPECT_EQ(a.bodyLongitude, b.bodyLongitude);
  EXPECT_EQ(a.houseCusp, b.houseCusp);
  EXPECT_EQ(a.bodyHouse, b.bodyHouse);
  EXPECT_EQ(a.aspectGrid, b.aspectGrid);
  EXPECT_EQ(a.siderealTime, b.siderealTime);
}

TEST(BatchRows, AreTheChartsOfTheSameAnswersTyped) {
  const chartbatch::HeaderReading header = chartbatch::ReadHeader(
      {"date", "time", "longitude", "latitude", "place", "tz", "utc_offset"});
  ASSERT_EQ(header.problem, "");
  const chartbatch::BatchAtlas atlas = chartbatch::LoadBatchAtlas();
  ASSERT_EQ(atlas.grid.status, atlas::AtlasStatus::kOk) << atlas.grid.problem;
  const chartbatch::RowSources sources{.columns = header.columns, .atlas = atlas};
  // One memory serves every row of the loop, as it would across one batch's rows.
  chartbatch::PlaceMemory memory;
  int charted = 0;
  for (const RowAndRun& r : RandomRows(60)) {
    SCOPED_TRACE(r.row[0] + " " + r.row[1] + " " + r.row[2] + " " + r.row[3] + " " + r.row[4] +
                 " " + r.row[5] + " " + r.row[6]);
    chartbatch::RowChart row;
    chartbatch::MakeRowChart(sources, memory, r.row, row);
    astrotest::MemoryConsole mc(r.answers);
    // The dialogue reads the typed answers from an in-memory console with the row's options, as a
    // single run would.
    const ChartAnswers typed = ReadChartInput(mc.con, r.options);
    // A console that ran out of answers would be marked failed; this proves every question found
    // its answer.
    ASSERT_FALSE(console::InputFailed(mc.con)) << mc.Output();
    // An hour the clocks skipped fails both ways.
    ASSERT_EQ(row.problem.empty(), !typed.failed) << row.problem;
    if (typed.failed) continue;
    ExpectSameChart(row.chart, astrocore::ComputeChart(typed.input));
    ++charted;
  }
  // At most five of the 60 rows may fall in a skipped hour: 57 charted passes, 54 fails.
  EXPECT_GE(charted, 55);
}

// What the dialogue refuses, the batch refuses; the doubled hour takes the first reading in
// both, the batch without a note.
TEST(BatchRows, RefuseWhatTheDialogueRefusesAndTakeTheFirstOfADoubledHour) {
  const chartbatch::HeaderReading header =
      chartbatch::ReadHeader({"date", "time", "longitude", "latitude", "tz"});
  const chartbatch::BatchAtlas atlas = chartbatch::LoadBatchAtlas();
  const chartbatch::RowSources sources{.columns = header.columns, .atlas = atlas};
  chartbatch::PlaceMemory memory;
  chartbatch::RowChart row;
  // 1900 is not a leap year (a century not divisible by 400), 2023 is not one, April has 30 days,
  // and year -3001 is below the dialogue's range of -3000 to 3000; 2000 below is a leap year.
  for (const char* date : {"1900-02-29", "2023-02-29", "1980-04-31", "-3001-01-01"}) {
    chartbatch::MakeRowChart(sources, memory, {date, "12:00", "26.1", "44.4", ""}, row);
    EXPECT_NE(row.problem.find("is out of range"), std::string::npos) << date << row.problem;
  }
  chartbatch::MakeRowChart(sources, memory, {"2000-02-29", "12:00", "26.1", "44.4", ""}, row);
  EXPECT_EQ(row.problem, "");

  // The clocks went back that night, so 03:30 happened twice; the zone difference has the sign
  // opposite to the UTC offset, so summer time's UTC+3 is -3.
  chartbatch::MakeRowChart(sources, memory,
                           {"2020-10-25", "03:30", "26.1", "44.4333", "Europe/Bucharest"}, row);
  ASSERT_EQ(row.problem, "");
  EXPECT_EQ(row.chart.input.zoneDifference, -3) << "summer time, the first reading";
  EXPECT_EQ(row.facts.zoneName, "Europe/Bucharest");
  // Before standard time, the place's own mean time: New York's 74 degrees west.
  chartbatch::MakeRowChart(sources, memory, {"1700-05-05", "05:05", "-74", "40.7", ""}, row);
  ASSERT_EQ(row.problem, "");
  // 74 degrees at 15 degrees an hour is about 4.93 hours, positive for a place west of Greenwich.
  EXPECT_EQ(row.chart.input.zoneDifference, 74.0 / 15);
  // The zone name still comes from the place, even for a date before that zone's rules.
  EXPECT_EQ(row.facts.zoneName, "America/New_York");
}

struct OptionRun {
  int status;
  std::string err;
  NatalOptions options;
};

// The words are taken by value because argv needs mutable char pointers into their buffers, which
// stay alive until the call returns.
OptionRun ReadOptions(std::vector<std::string> words) {
  words.insert(words.begin(), "natalchart");
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  astrotest::MemoryStream out;
  astrotest::MemoryStream err;
  const auto line =
      ReadNatalOptions(static_cast<int>(argv.size()), argv.data(), out.File(), err.File());
  // Status 0 whenever options came back; a refusal gives its status and default options, so tests
  // read options only after checking the status.
  return {line.options ? 0 : line.status, err.Text(), line.options.value_or(NatalOptions{})};
}

TEST(BatchOptions, GoWithEachOtherAndNotWithASingleChartsPlaceZoneOrFiles) {
  const OptionRun good = ReadOptions({"--batch=births.csv", "--jobs=3", "--format=csv",
                                      "--header=id,date,time,place", "--precise"});
  ASSERT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(good.options.batchFile, "births.csv");
  EXPECT_EQ(good.options.jobs, 3);
  EXPECT_EQ(good.options.batchFormat, chartbatch::OutputFormat::kCsv);
  EXPECT_EQ(ReadOptions({"--batch=-", "--format=json"}).options.batchFormat,
            chartbatch::OutputFormat::kJson);
  // The house system and the zodiac go to every row; --format still lists --save's files.
  const OptionRun variants = ReadOptions({"--batch=-", "--houses=koch", "--sidereal=lahiri"});
  ASSERT_EQ(variants.status, 0) << variants.err;
  EXPECT_TRUE(variants.options.houseAndZodiac.houses.has_value());
  EXPECT_TRUE(variants.options.houseAndZodiac.sidereal.has_value());
  const OptionRun saving =
      ReadOptions({"--save=" + ::testing::TempDir() + "batch-opts", "--format=svg,json"});
  ASSERT_EQ(saving.status, 0) << saving.err;
  EXPECT_TRUE(saving.options.formats.svg && saving.options.formats.json);
  EXPECT_FALSE(saving.options.formats.png);

  // Each line is the start of the message, so its tail, such as a pointer to --help, may vary.
  const struct {
    std::vector<std::string> words;
    const char* line;
  } refused[] = {
      {{"--jobs=2"}, "natalchart: --jobs needs --batch (see 'natalchart --help')\n"},
      {{"--format=csv"}, "natalchart: --format needs --batch"},
      {{"--format=json"}, "natalchart: --format needs --save"},
      {{"--save=/tmp/x", "--format=csv"}, "natalchart: --format needs --batch"},
      {{"--save=/tmp/x", "--format=xml"}, "natalchart: --format wants png, svg, pdf or json"},
      {{"--batch=a.csv", "--format=pdf"},
       "natalchart: --format wants json or csv with --batch, not 'pdf'"},
      {{"--header=date,time,place"}, "natalchart: --header needs --batch"},
      {{"--batch=a.csv", "--save=/tmp/x"},
       "natalchart: --batch and --save cannot be used together"},
      {{"--batch=a.csv", "--place=Iasi"}, "natalchart: --batch and --place cannot"},
      {{"--find-place=Iasi", "--batch=a.csv"}, "natalchart: --batch and --find-place cannot"},
      {{"--batch=a.csv", "--tz=auto"}, "natalchart: --batch and --tz cannot"},
      {{"--batch=a.csv", "--utc-offset=+2"}, "natalchart: --batch and --utc-offset cannot"},
      {{"--batch=a.csv", "--transits=now"}, "natalchart: --batch and --transits cannot"},
      {{"--batch=a.csv", "--format=xml"},
       "natalchart: --format wants json or csv with --batch, "
       "not 'xml'"},
      {{"--batch=a.csv", "--format=json,csv"}, "natalchart: --format wants json or csv"},
      {{"--batch=a.csv", "--jobs=0"},
       "natalchart: --jobs wants a whole number from 1 to 256, "
       "not '0'"},
      {{"--batch=a.csv", "--jobs=2x"}, "natalchart: --jobs wants a whole number"},
      {{"--batch=a.csv", "--jobs=257"}, "natalchart: --jobs wants a whole number"},
      {{"--batch="}, "natalchart: --batch wants a CSV file, or - for standard input"},
      {{"--batch=a.csv", "--header=id,date"},
       "natalchart: --header has no columns time, "
       "longitude, latitude ("},
      {{"--batch=a.csv", "--header=date,time,place,date"},
       "natalchart: --header names two "
       "columns 'date'"},
  };
  for (const auto& r : refused) {
    const OptionRun run = ReadOptions(r.words);
    // Every refusal ends with status 2 and exactly one line on standard error, ending in its only
    // newline.
    EXPECT_EQ(run.status, 2) << r.words.back();
    EXPECT_TRUE(run.err.starts_with(r.line)) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

}  // namespace
}  // namespace natalchart
