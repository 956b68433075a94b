// The batch from table to charts: rows written in the table's order however many workers
// chart them, a failed row one line with its line number while the others go on, empty
// tables and bare headers, quoted fields, very long rows, CSV output that reads back to the
// charts, and output that cannot be written.
#include "chartbatch/batch_run.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <string>
#include <vector>

#include "astrocore/chart_source.h"
#include "astrocore/house_systems.h"
#include "chartbatch/batch_header.h"
#include "chartbatch/row_chart.h"
#include "csv/csv_reader.h"
#include "support/files.h"
#include "support/memory_stream.h"

namespace {

using chartbatch::OutputFormat;

// Everything one run leaves behind: the exit status (0 when all was charted, 1 when a row or the
// output failed, 2 when the header was refused), the number of charts, and the full text written
// to the output and error streams.
struct BatchRun {
  int status = -1;
  long charts = 0;
  std::string out;
  std::string err;
};

// Runs RunBatch with the table as its input stream. The table is taken by value so fmemopen reads
// from a buffer this call owns until fclose. An empty table is opened as /dev/null instead, which
// gives a stream with no bytes. The defaults are JSON, one job and no columns given apart, so the
// table's first non-blank line is its header.
BatchRun Batch(std::string table, OutputFormat format = OutputFormat::kJson, int jobs = 1,
               std::vector<std::string> header = {}) {
  std::FILE* in =
      table.empty() ? std::fopen("/dev/null", "r") : fmemopen(table.data(), table.size(), "r");
  astrotest::MemoryStream out;
  astrotest::MemoryStream err;
  chartbatch::BatchSettings settings{.format = format, .jobs = jobs, .header = std::move(header)};
  const chartbatch::BatchOutcome outcome =
      chartbatch::RunBatch(settings, in, out.File(), err.File());
  std::fclose(in);
  return {outcome.status, outcome.charts, out.Text(), err.Text()};
}

// Parses one output line with full precision, so numbers read back bit-exact and charts compared
// with == match only when every double agrees; a parse error fails the test and shows the first
// 200 characters.
rapidjson::Document Parse(const std::string& line) {
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(line.c_str(), line.size());
  EXPECT_FALSE(doc.HasParseError()) << line.substr(0, 200);
  return doc;
}

// Eight columns, so every row must have eight fields; the first bad case, an id plus four fields,
// therefore reports 5 of 8.
constexpr const char* kHeader = "id,date,time,longitude,latitude,place,tz,utc_offset\n";

// Every way a row can fail, each between good rows; the reasons the lines give.
TEST(Batch, BadRowsInTheMiddleAreOneLineEachAndTheRestIsWritten) {
  // Each bad row is the text after its id. The reason is a piece of the expected error line, found
  // with find, not the whole line.
  const struct {
    const char* row;
    const char* reason;
  } bad[] = {
      {"1980-01-01,12:00,26.1,44.43", "5 fields where the header has 8"},
      {",12:00,26.1,44.43,,,", "no date"},
      {"1981-02-29,12:00,26.1,44.43,,,",
       "the date '1981-02-29' is out of range (month 2 of 1981 "
       "has 28 days)"},
      {"3001-01-01,12:00,26.1,44.43,,,", "out of range (a year is a whole number from -3000"},
      {"1980-13-01,12:00,26.1,44.43,,,", "out of range (a month is a whole number from 1 to 12)"},
      {"01/01/1980,12:00,26.1,44.43,,,", "the date '01/01/1980' is not YYYY-MM-DD"},
      {"1980-01-01,,26.1,44.43,,,", "no time"},
      {"1980-01-01,25:00,26.1,44.43,,,", "the time '25:00' is not HH:MM or HH:MM:SS"},
      {"1980-01-01,12:00,,44.43,,,", "no longitude"},
      {"1980-01-01,12:00,26.1,,,,", "no latitude"},
      {"1980-01-01,12:00,181,44.43,,,",
       "the longitude '181' is not decimal degrees from -180 "
       "to 180 (east positive)"},
      {"1980-01-01,12:00,26.1,91,,,",
       "the latitude '91' is not decimal degrees from -90 to 90 "
       "(north positive)"},
      {"1980-01-01,12:00,,,,,", "neither a place nor longitude and latitude"},
      {"1980-01-01,12:00,26.1,44.43,Iasi,,", "both a place and coordinates"},
      {"1980-01-01,12:00,,,Bucurestiii,,",
       "no place named 'Bucurestiii' in the atlas; the "
       "closest names: Bucuresti"},
      {"2020-03-29,03:30,26.1,44.43,,,", "29.03.2020 03:30 never happened in Europe/Bucharest"},
      {"1980-01-01,12:00,26.1,44.43,,Europe/Bucuresti,",
       "the time-zone database has no zone "
       "Europe/Bucuresti"},
      {"1980-01-01,12:00,26.1,44.43,,Europe/Bucharest,+2", "both tz and utc_offset"},
      {"1980-01-01,12:00,26.1,44.43,,,+15",
       "the utc_offset '+15' is not hours east from -14 "
       "to 14"},
      {"1980-01-01,12:00,26.1,44.43,,\"Europe\"/Paris,", "text follows a closing quote"},
      {"1980-01-01,12:00,26.1,44.43,,Europe\"Paris,", "a quote inside an unquoted field"},
  };
  std::string table = kHeader;
  int id = 0;
  for (const auto& b : bad) {
    table += std::to_string(++id) + ",1985-07-15,15:00,26.1,44.43,,,\n";
    table += std::to_string(++id) + "," + b.row + "\n";
  }
  // A good row by place comes last, showing that rows after the final failure are still charted;
  // this makes one chart more than there are bad rows.
  table += std::to_string(++id) + ",1985-07-15,15:00,,,Iasi,,\n";
  const BatchRun run = Batch(table);
  // Status 1: some rows failed, yet the run went on to the end.
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> charts = astrotest::TextLines(run.out);
  ASSERT_EQ(charts.size(), std::size(bad) + 1);
  for (std::size_t i = 0; i < charts.size(); ++i) {
    // Chart i is the i-th good row, with id 2i+1 (chart 0 is id 1, chart 3 is id 7), so the output
    // keeps the table's order with the bad rows dropped.
    EXPECT_EQ(Parse(charts[i])["columns"]["id"].GetString(), std::to_string(2 * i + 1));
  }
  const std::vector<std::string> lines = astrotest::TextLines(run.err);
  ASSERT_EQ(lines.size(), std::size(bad)) << run.err;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string start = "natalchart: line " + std::to_string(2 * i + 3) + ": ";
    EXPECT_TRUE(lines[i].starts_with(start)) << lines[i];
    EXPECT_NE(lines[i].find(bad[i].reason), std::string::npos) << lines[i];
  }
}

// Many chunks of rows, some failing, charted by one worker and by several: the same bytes.
TEST(Batch, SeveralJobsWriteWhatOneWrites) {
  // Six columns and no place column, so every row is charted from its coordinates.
  std::string table = "id,date,time,longitude,latitude,tz\n";
  for (int i = 0; i < 1500; ++i) {
    // i % 97 == 5 picks i = 5, 102, and so on up to 1460: sixteen rows, each given the date
    // 1981-02-29, which does not exist.
    const bool bad = i % 97 == 5;
    char row[160];
    // Good rows spread over years 1900 to 2029, months 1 to 12, days 1 to 28, longitudes -119.75
    // to 119.25 and latitudes -49.5 to 59.5. Every third row names Asia/Tokyo; the rest leave tz
    // empty.
    std::snprintf(row, sizeof row, "%d,%04d-%02d-%02d,%02d:%02d,%.4f,%.4f,%s\n", i,
                  bad ? 1981 : 1900 + i % 130, bad ? 2 : 1 + i % 12, bad ? 29 : 1 + i % 28, i % 24,
                  i % 60, -120 + (i * 7) % 240 + 0.25, -50 + (i * 13) % 110 + 0.5,
                  i % 3 == 0 ? "Asia/Tokyo" : "");
    table += row;
  }
  const BatchRun one = Batch(table, OutputFormat::kJson, 1);
  EXPECT_EQ(one.status, 1);
  // At least the sixteen impossible dates fail; the count is not pinned to exactly 16.
  EXPECT_GE(astrotest::TextLines(one.err).size(), 16u);
  // Each row gives either one chart or one error line, so the two counts add up to the 1500 rows.
  EXPECT_EQ(one.charts + static_cast<long>(astrotest::TextLines(one.err).size()), 1500);
  for (const int jobs : {2, 5}) {
    const BatchRun several = Batch(table, OutputFormat::kJson, jobs);
    EXPECT_EQ(several.status, 1);
    // EXPECT_TRUE rather than EXPECT_EQ keeps a mismatch from printing both huge outputs; the
    // bytes must still match exactly, order included.
    EXPECT_TRUE(several.out == one.out) << jobs << " jobs";
    EXPECT_EQ(several.err, one.err) << jobs << " jobs";
  }
  // The CSV writer must also give the same bytes with three jobs as with one.
  EXPECT_EQ(Batch(table, OutputFormat::kCsv, 3).out, Batch(table, OutputFormat::kCsv, 1).out);
}

TEST(Batch, AnEmptyTableABareHeaderAndBlankLines) {
  // With no header in the input, neither format writes anything, not even a CSV header line.
  for (const OutputFormat format : {OutputFormat::kJson, OutputFormat::kCsv}) {
    const BatchRun empty = Batch("", format);
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, "");
    // Lines holding only line ends and spaces count as blank, so no header is found and nothing is
    // written.
    const BatchRun blank = Batch("\n\n  \n", format);
    EXPECT_EQ(blank.status, 0);
    EXPECT_EQ(blank.out + blank.err, "");
  }
  // Blank lines before and after a header are skipped; with no rows, the JSON output stays empty.
  const BatchRun header = Batch("\nid,date,time,place\n\n");
  EXPECT_EQ(header.status, 0);
  EXPECT_EQ(header.out + header.err, "");
  // In CSV, a bare header still writes the output's header line, and a CRLF line end is accepted.
  // Only id is passed through, because date, time and place feed the chart; then come 15 point
  // names and 12 cusps.
  const BatchRun csv = Batch("id,date,time,place\r\n", OutputFormat::kCsv);
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.out,
            "id,sun,moon,mercury,venus,mars,jupiter,saturn,uranus,neptune,pluto,ascendant,"
            "midheaven,vertex,lunar-node,part-of-fortune,cusp1,cusp2,cusp3,cusp4,cusp5,cusp6,"
            "cusp7,cusp8,cusp9,cusp10,cusp11,cusp12\n");
  EXPECT_EQ(csv.err, "");
}

// A header that cannot make charts: one line, status 2, nothing charted.
TEST(Batch, AHeaderWithoutItsColumnsStopsBeforeAnyRow) {
  const struct {
    const char* table;
    const char* line;
  } cases[] = {
      {"id,date,longitude,latitude\n1,1980-01-01,26.1,44.4\n",
       "natalchart: line 1: the header has no column time ("},
      {"\n\ndate,time,place,Place\n", "natalchart: line 3: the header names two columns 'Place'"},
      {"date,\"time,place\n", "natalchart: line 1: a quoted field is never closed (the header)"},
  };
  for (const auto& c : cases) {
    const BatchRun run = Batch(c.table);
    // Status 2: a header problem stops the run before any row, so nothing is written even when
    // rows follow, as in the first case.
    EXPECT_EQ(run.status, 2) << c.table;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with(c.line)) << run.err;
    // The only line end is the last character, so the error is exactly one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

// Columns given apart, for a table cut into pieces: the piece that holds the header line
// passes over it; the others start with rows.
TEST(Batch, ColumnsGivenApart) {
  // Columns given through settings.header, as for a table cut into pieces where only the first
  // piece holds the header line.
  const std::vector<std::string> header = {"id", "date", "time", "place"};
  // The first piece starts with a line that repeats those columns; that line is passed over, not
  // charted as a row. The second piece starts straight with data.
  const BatchRun first =
      Batch("id,date,time,place\n1,1980-01-01,12:00,Iasi\n", OutputFormat::kJson, 1, header);
  const BatchRun next = Batch("2,1980-01-01,12:00,Iasi\n", OutputFormat::kJson, 1, header);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(next.status, 0);
  EXPECT_EQ(first.err + next.err, "");
  ASSERT_EQ(astrotest::TextLines(first.out).size(), 1u);
  ASSERT_EQ(astrotest::TextLines(next.out).size(), 1u);
  EXPECT_STREQ(Parse(next.out)["columns"]["id"].GetString(), "2");
  // Both pieces have the same date, time and place, so their bodies objects must be equal.
  EXPECT_TRUE(Parse(first.out)["bodies"] == Parse(next.out)["bodies"]);
  // With columns given, even empty CSV input writes the output's header line, unlike an empty
  // table with no header.
  const BatchRun csv = Batch("", OutputFormat::kCsv, 1, header);
  EXPECT_TRUE(csv.out.starts_with("id,sun,")) << csv.out;

  // Given columns that lack time and a location are refused with status 2, and the message names
  // --header rather than a line.
  const BatchRun wrong = Batch("1,1980-01-01\n", OutputFormat::kJson, 1, {"id", "date"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(wrong.err.starts_with("natalchart: --header has no column")) << wrong.err;
}

// Quoted fields keep their commas, quotes and line ends, in JSON and again in CSV; a row
// after a quoted line end is counted by its own line.
TEST(Batch, QuotedFieldsPassThroughWhole) {
  const std::string table =
      "id,name,date,time,place,note\n"
      "1,\"Popescu, Ana\",1980-01-01,12:00,Iasi,\"she said \"\"hi\"\"\"\n"
      "2,\"two\nlines\",1980-01-01,12:00,Iasi,\"\"\n"
      "3,x,1980-01-01,99:00,Iasi,y\n";
  const BatchRun run = Batch(table);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("natalchart: line 5: the time '99:00'")) << run.err;
  const std::vector<std::string> charts = astrotest::TextLines(run.out);
  ASSERT_EQ(charts.size(), 2u);
  const rapidjson::Document first = Parse(charts[0]);
  EXPECT_STREQ(first["columns"]["name"].GetString(), "Popescu, Ana");
  EXPECT_STREQ(first["columns"]["note"].GetString(), "she said \"hi\"");
  EXPECT_STREQ(Parse(charts[1])["columns"]["name"].GetString(), "two\nlines");

  // The same table as CSV, read back with the CSV reader: the header line plus the two charted
  // rows, each keeping its quoted text intact.
  const BatchRun csv = Batch(table, OutputFormat::kCsv);
  std::FILE* in = fmemopen(const_cast<char*>(csv.out.data()), csv.out.size(), "r");
  csv::CsvReader reader = csv::MakeCsvReader(in);
  csv::CsvRecord record;
  std::string problem;
  std::vector<std::vector<std::string>> rows;
  // Reading stops at the first status other than kRecord, whether that is the end of input or a
  // problem.
  while (csv::ReadRecord(reader, record, problem) == csv::RecordStatus::kRecord) {
    rows.push_back(record.fields);
  }
  std::fclose(in);
  ASSERT_EQ(rows.size(), 3u);
  // The output starts with the passed columns in table order (id, name, note); date, time and
  // place are not repeated.
  EXPECT_EQ(rows[0][0], "id");
  EXPECT_EQ(rows[0][1], "name");
  EXPECT_EQ(rows[0][2], "note");
  EXPECT_EQ(rows[1][1], "Popescu, Ana");
  EXPECT_EQ(rows[1][2], "she said \"hi\"");
  EXPECT_EQ(rows[2][1], "two\nlines");
  // The empty quoted note comes back as an empty field.
  EXPECT_EQ(rows[2][2], "");
}

// A long field passes through; a row beyond the reader's bound is one line, and the rows after
// it are charted.
TEST(Batch, VeryLongRows) {
  // 1,000,000 bytes is below 1 MiB (1,048,576 bytes), so this row is read and charted.
  const std::string longNote(1'000'000, 'a');  // a megabyte, just within the bound
  const std::string tooLong(csv::kMaxRecordBytes + 10, 'b');
  const std::string table = "id,date,time,place,note\n1,1980-01-01,12:00,Iasi," + longNote +
                            "\n2,1980-01-01,12:00,Iasi," + tooLong +
                            "\n3,1980-01-01,12:00,Iasi,short\n";
  // One worker and two must each give the same single error and keep charting after it.
  for (const int jobs : {1, 2}) {
    const BatchRun run = Batch(table, OutputFormat::kJson, jobs);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "natalchart: line 3: the row is longer than 1 MiB\n");
    const std::vector<std::string> charts = astrotest::TextLines(run.out);
    ASSERT_EQ(charts.size(), 2u);
    // The note comes back whole, all million bytes.
    EXPECT_EQ(Parse(charts[0])["columns"]["note"].GetStringLength(), longNote.size());
    EXPECT_STREQ(Parse(charts[1])["columns"]["id"].GetString(), "3");
  }
}

// Each row of the CSV output: the passed columns, then the chart's longitudes to the last bit.
TEST(Batch, CsvRowsHoldTheChartsLongitudes) {
  // No passed columns, so each CSV data line holds only numbers. Row 1 leaves tz empty; row 2
  // names a zone and a year before 1800.
  const std::string table =
      "date,time,longitude,latitude,tz\n1985-07-15,15:00:30,26.1,44.43,\n"
      "1700-05-05,05:05,-74,40.7,America/New_York\n";
  const BatchRun run = Batch(table, OutputFormat::kCsv);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = astrotest::TextLines(run.out);
  ASSERT_EQ(lines.size(), 3u);

  // Charts the same rows directly, through ReadHeader and MakeRowChart, to get the doubles the
  // batch should have written.
  const chartbatch::HeaderReading header =
      chartbatch::ReadHeader({"date", "time", "longitude", "latitude", "tz"});
  const chartbatch::BatchAtlas atlas = chartbatch::LoadBatchAtlas();
  const chartbatch::RowSources sources{.columns = header.columns, .atlas = atlas};
  chartbatch::PlaceMemory memory;
  const std::vector<std::vector<std::string>> rows = {
      {"1985-07-15", "15:00:30", "26.1", "44.43", ""},
      {"1700-05-05", "05:05", "-74", "40.7", "America/New_York"}};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    chartbatch::RowChart row;
    chartbatch::MakeRowChart(sources, memory, rows[r], row);
    ASSERT_EQ(row.problem, "");
    // Element 0 of bodyLongitude and of houseCusp is left out. The rest (bodies and points, then
    // cusps 1 to 12) are the CSV columns in order.
    std::vector<double> expected(row.chart.bodyLongitude.begin() + 1,
                                 row.chart.bodyLongitude.end());
    expected.insert(expected.end(), row.chart.houseCusp.begin() + 1, row.chart.houseCusp.end());
    std::vector<double> written;
    // lines[0] is the header line, so row r is lines[r + 1].
    std::string_view line = lines[r + 1];
    // Splits on commas; when no comma remains, the rest is the last field and the loop ends.
    while (!line.empty()) {
      const std::size_t comma = line.find(',');
      written.push_back(std::stod(std::string(line.substr(0, comma))));
      line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
    }
    // Exact equality: each written number must read back through std::stod to the very double the
    // chart holds.
    EXPECT_EQ(written, expected) << r;
  }
}

// A row where the house system asked for has no answer is charted in Porphyry's houses, as
// its JSON says; the note on the error stream says so for every format, and all ends well.
TEST(Batch, AHouseSystemWithoutAnAnswerIsANoteOnItsRow) {
  const std::string table =
      "date,time,longitude,latitude,tz\n1980-01-01,12:00,26.1,44.5,UTC\n"
      "1980-01-01,12:00,26.1,70.5,UTC\n1980-01-01,12:00,26.1,-69.5,UTC\n";
  for (const OutputFormat format : {OutputFormat::kJson, OutputFormat::kCsv}) {
    std::FILE* in = fmemopen(const_cast<char*>(table.data()), table.size(), "r");
    astrotest::MemoryStream out;
    astrotest::MemoryStream err;
    // Koch houses are asked for through houseAndZodiac; the other settings match the Batch
    // helper's.
    astrocore::ChartOptions koch;
    koch.houses = astrocore::HouseSystem::kKoch;
    const chartbatch::BatchOutcome outcome =
        chartbatch::RunBatch({.houseAndZodiac = koch, .format = format, .jobs = 1, .header = {}},
                             in, out.File(), err.File());
    std::fclose(in);
    // The fallback is only a note: status stays 0 and all three rows are charted.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.charts, 3);
    // The row at 44.5 north gets Koch houses and no note. Each of the two high latitudes gets one
    // note line, the same in JSON and in CSV.
    EXPECT_EQ(err.Text(),
              "natalchart: line 3: note: Koch houses have no answer at latitude 70.50 degrees "
              "north; the chart uses Porphyry houses\n"
              "natalchart: line 4: note: Koch houses have no answer at latitude 69.50 degrees "
              "south; the chart uses Porphyry houses\n");
  }
}

TEST(Batch, OutputThatCannotBeWrittenIsOneLineAndAFailure) {
  std::string table = "date,time,place\n1980-01-01,12:00,Iasi\n";
  std::FILE* in = fmemopen(table.data(), table.size(), "r");
  // Every write to /dev/full fails for lack of space, so the chart cannot reach the output.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  astrotest::MemoryStream err;
  // Default settings throughout.
  const chartbatch::BatchOutcome outcome = chartbatch::RunBatch({}, in, full, err.File());
  std::fclose(full);
  std::fclose(in);
  EXPECT_EQ(outcome.status, 1);
  // The failed write gives one error line carrying the system's reason.
  EXPECT_EQ(err.Text(), "natalchart: cannot write standard output: No space left on device\n");
}

}  // namespace
