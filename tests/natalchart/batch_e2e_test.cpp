// natalchart --batch as a user runs it: the degrees, minutes and seconds of random rows are
// those single runs of the same charts print, from the mean orbits and with --precise; the
// table from a file or standard input; a file that cannot be opened; a reader that goes away;
// and workers that search the ephemeris's folders as the run chose them.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "chartplace/place_option.h"
#include "support/files.h"
#include "support/run_program.h"

namespace {

using astrotest::ProgramRun;

struct Degrees {
  int degree, minute, second;
  bool operator==(const Degrees&) const = default;
};

// The report's body and cusp lines, read back: "Soarele-Direct  10° Capricorn   8` 56"".
std::vector<Degrees> ReportDegrees(const std::string& report) {
  std::vector<Degrees> found;
  std::size_t from = 0;
  while (from < report.size()) {
    const std::size_t end = report.find('\n', from);
    const std::string line = report.substr(from, end - from);
    from = end == std::string::npos ? report.size() : end + 1;
    const std::size_t degree = line.find('\xF8');
    const std::size_t minute = line.find('`');
    // The sidereal zodiac's line gives its ayanamsa in degrees too.
    if (degree == std::string::npos || minute == std::string::npos ||
        line.find("ayanamsa") != std::string::npos) {
      continue;
    }
    found.push_back({std::stoi(line.substr(degree - 3, 3)), std::stoi(line.substr(minute - 3, 3)),
                     std::stoi(line.substr(minute + 1, 3))});
  }
  return found;
}

std::vector<Degrees> JsonDegrees(const std::string& line) {
  rapidjson::Document doc;
  doc.Parse(line.c_str(), line.size());
  std::vector<Degrees> found;
  if (doc.HasParseError()) return found;
  for (const char* list : {"bodies", "cusps"}) {
    for (const auto& item : doc[list].GetArray()) {
      found.push_back({item["degree"].GetInt(), item["minute"].GetInt(), item["second"].GetInt()});
    }
  }
  return found;
}

ProgramRun Natal(const std::vector<std::string>& options, const std::string& input,
                 const std::vector<std::string>& environment = {}) {
  std::vector<std::string> command = {ASTRO_NATALCHART_EXE};
  command.insert(command.end(), options.begin(), options.end());
  return astrotest::RunProgram({.command = command,
                                .input = input,
                                .keys = "32,32,32,32",
                                .environment = environment,
                                .unset = {"SE_EPHE_PATH"}});
}

// A row and the options and answers of the single run that charts it.
struct SingleRun {
  std::string row;  // date,time,longitude,latitude,place,tz
  std::vector<std::string> options;
  std::string answers;
};

std::vector<SingleRun> RandomRuns(int count) {
  std::mt19937 random(31);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const char* places[] = {"Bucuresti", "Timisoara", "Paris, FR", "Tokyo"};
  const char* zones[] = {"Europe/Bucharest", "America/New_York", "Asia/Kolkata"};
  std::vector<SingleRun> runs;
  for (int i = 0; i < count; ++i) {
    const int year = pick(1850, 2050);
    const int month = pick(1, 12);
    const int day = pick(1, 28);
    const int hour = pick(0, 23);
    const int minute = pick(0, 59);
    const int tenths = pick(0, 9);
    char row[160];
    std::snprintf(row, sizeof row, "%04d-%02d-%02d,%02d:%02d:%02d,", year, month, day, hour, minute,
                  tenths * 6);
    char typed[64];
    std::snprintf(typed, sizeof typed, "%d\n%d\n%d\n%d.%02d%d\n", day, month, year, hour, minute,
                  tenths);
    SingleRun run;
    run.row = row;
    run.answers = typed;
    if (i % 3 == 2) {
      const std::string place = places[pick(0, 3)];
      run.row += ",,\"" + place + "\",";
      run.options = {"--place=" + place};
    } else {
      const double east = pick(-1790000, 1790000) / 1e4;
      const double north = pick(-600000, 650000) / 1e4;
      char coordinates[96];
      std::snprintf(coordinates, sizeof coordinates, "%.4f,%.4f,,", east, north);
      run.row += coordinates;
      // The coordinates typed in the questions' notation, to the last bit.
      char place[96];
      std::snprintf(place, sizeof place, "0\n%.17g\n%.17g\n", chartplace::PlaceLongitudeOf(east),
                    chartplace::PlaceLatitudeOf(north));
      run.answers += place;
      const std::string zone = i % 3 == 1 ? zones[pick(0, 2)] : "auto";
      if (zone != "auto") run.row += zone;
      run.options = {"--tz=" + zone};
    }
    runs.push_back(run);
  }
  return runs;
}

// The batch's degrees, minutes and seconds are those single runs print, row by row.
void ExpectSingleRunsDegrees(const std::vector<std::string>& extra, int rows) {
  const std::vector<SingleRun> runs = RandomRuns(rows);
  std::string table = "date,time,longitude,latitude,place,tz\n";
  for (const SingleRun& r : runs) table += r.row + "\n";
  std::vector<std::string> batchOptions = {"--batch=-", "--jobs=2"};
  batchOptions.insert(batchOptions.end(), extra.begin(), extra.end());
  const ProgramRun batch = Natal(batchOptions, table);
  ASSERT_TRUE(batch.exited);
  const std::vector<std::string> charts = astrotest::TextLines(batch.out);
  std::size_t next = 0;
  for (const SingleRun& r : runs) {
    SCOPED_TRACE(r.row);
    std::vector<std::string> options = r.options;
    options.insert(options.end(), extra.begin(), extra.end());
    const ProgramRun single = Natal(options, r.answers);
    ASSERT_TRUE(single.exited);
    if (single.status != 0) {
      // The hour the clocks skipped: the batch says so for that row instead.
      EXPECT_NE(batch.err.find("never happened"), std::string::npos) << single.err;
      continue;
    }
    ASSERT_LT(next, charts.size());
    const std::vector<Degrees> printed = ReportDegrees(single.out);
    ASSERT_EQ(printed.size(), 27u) << single.out;
    EXPECT_EQ(JsonDegrees(charts[next++]), printed);
  }
  EXPECT_EQ(next, charts.size());
}

TEST(BatchRun, RandomRowsGiveTheDegreesOfSingleRuns) {
  ExpectSingleRunsDegrees({}, 18);
}

TEST(BatchRun, RandomPreciseRowsGiveTheDegreesOfSingleRuns) {
  ExpectSingleRunsDegrees({"--precise"}, 6);
}

TEST(BatchRun, RandomRowsInAnotherHouseSystemAndZodiacGiveTheDegreesOfSingleRuns) {
  ExpectSingleRunsDegrees({"--houses=koch", "--sidereal=lahiri"}, 6);
  ExpectSingleRunsDegrees({"--precise", "--houses=whole-sign", "--sidereal=fagan-bradley"}, 4);
}

TEST(BatchRun, FromAFileOrStandardInputAsJsonOrCsv) {
  astrotest::TempFolder folder("batch-run-test");
  const std::string table =
      "id,date,time,place\n1,1980-01-01,12:00,Iasi\n2,1980-02-30,12:00,Iasi\n";
  const std::string path = folder.Path() + "/births.csv";
  std::ofstream(path) << table;
  const ProgramRun fromFile = Natal({"--batch=" + path}, "");
  const ProgramRun fromInput = Natal({"--batch=-"}, table);
  for (const ProgramRun* run : {&fromFile, &fromInput}) {
    EXPECT_EQ(run->status, 1);
    EXPECT_EQ(run->err,
              "natalchart: line 3: the date '1980-02-30' is out of range (month 2 of 1980 has 29 "
              "days)\n");
    EXPECT_EQ(astrotest::TextLines(run->out).size(), 1u);
  }
  EXPECT_EQ(fromFile.out, fromInput.out);
  const ProgramRun csv = Natal({"--batch=" + path, "--format=csv", "--jobs=1"}, "");
  ASSERT_EQ(astrotest::TextLines(csv.out).size(), 2u);
  EXPECT_TRUE(csv.out.starts_with("id,sun,moon,")) << csv.out;
  EXPECT_TRUE(astrotest::TextLines(csv.out)[1].starts_with("1,")) << csv.out;

  const ProgramRun missing = Natal({"--batch=" + folder.Path() + "/none.csv"}, "");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "natalchart: cannot open the batch table " + folder.Path() +
                             "/none.csv: No such file or directory\n");
}

// A reader that goes away (| head) ends the batch quietly, however much is left.
TEST(BatchRun, AReaderThatGoesAwayEndsTheBatchQuietly) {
  std::string table = "id,date,time,place\n";
  for (int i = 0; i < 3000; ++i) table += std::to_string(i) + ",1980-01-01,12:00,Iasi\n";
  for (const char* jobs : {"--jobs=1", "--jobs=2"}) {
    const ProgramRun run =
        astrotest::RunProgram({.command = {ASTRO_NATALCHART_EXE, "--batch=-", jobs},
                               .input = table,
                               .outputReaderGone = true});
    EXPECT_TRUE(run.exited) << "signal " << run.signal;
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
  }
}

// Workers ask the ephemeris library with the folders the run chose: a FIFO left out of the
// search path blocks none of them.
TEST(BatchRun, PreciseWorkersSearchTheFoldersTheRunChose) {
  astrotest::TempFolder folder("batch-ephemeris-test");
  ASSERT_EQ(mkfifo((folder.Path() + "/sepl_18.se1").c_str(), 0644), 0);
  std::string table = "date,time,longitude,latitude,utc_offset\n";
  for (int i = 0; i < 40; ++i)
    table += "19" + std::to_string(50 + i) + "-06-01,12:00,26.1,44.4,+2\n";
  const std::vector<std::string> environment = {"SE_EPHE_PATH=" + folder.Path() +
                                                ":/usr/share/libswe/ephe"};
  const ProgramRun one = Natal({"--batch=-", "--precise", "--jobs=1"}, table, environment);
  const ProgramRun two = Natal({"--batch=-", "--precise", "--jobs=2"}, table, environment);
  for (const ProgramRun* run : {&one, &two}) {
    ASSERT_FALSE(run->timedOut);
    EXPECT_EQ(run->status, 0);
    EXPECT_EQ(run->err, "natalchart: ephemeris folder " + folder.Path() +
                            " left out (its sepl_18.se1 is not a regular file)\n");
  }
  EXPECT_EQ(astrotest::TextLines(two.out).size(), 40u);
  EXPECT_EQ(two.out, one.out);
}

}  // namespace
