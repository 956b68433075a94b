// A batch's header and values as tables write them: the columns found by name in any case
// (a spreadsheet's byte order mark too), the headers that cannot make charts, dates, times
// and decimal degrees read strictly, and times made into the very doubles the dialogue reads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astrocore/angles.h"
#include "chartbatch/batch_header.h"
#include "chartbatch/row_values.h"

namespace {

using chartbatch::BatchColumns;
using chartbatch::ReadHeader;

TEST(BatchHeader, FindsItsColumnsInAnyCaseAndOrderAndPassesTheRestThrough) {
  // Names match in any case and with spaces trimmed. The bytes leading the id name, which the
  // message below calls a byte order mark, are dropped.
  const chartbatch::HeaderReading reading =
      ReadHeader({"\xEF\xBB\xBFid", " Time ", "DATE", "Latitude", "name", "longitude", "TZ",
                  "utc_offset", "place", "note"});
  ASSERT_EQ(reading.problem, "");
  // Indices are 0-based positions in the header. Every column not read for the chart lands in
  // passed, in order: id, name, note.
  const BatchColumns& c = reading.columns;
  EXPECT_EQ(c.time, 1);
  EXPECT_EQ(c.date, 2);
  EXPECT_EQ(c.latitude, 3);
  EXPECT_EQ(c.longitude, 5);
  EXPECT_EQ(c.tz, 6);
  EXPECT_EQ(c.utcOffset, 7);
  EXPECT_EQ(c.place, 8);
  EXPECT_EQ(c.passed, (std::vector<int>{0, 4, 9}));
  EXPECT_EQ(c.names[0], "id") << "the byte order mark is no part of the name";
  // Passed names are kept trimmed but in their own case.
  EXPECT_EQ(c.names[1], "Time");

  // A place without coordinates is enough; the missing coordinate columns read as kNoColumn.
  const chartbatch::HeaderReading placeOnly = ReadHeader({"date", "time", "place"});
  EXPECT_EQ(placeOnly.problem, "");
  EXPECT_EQ(placeOnly.columns.longitude, chartbatch::kNoColumn);
}

TEST(BatchHeader, RefusesWhatCannotMakeCharts) {
  // Duplicates are found in any case and reported by 1-based column numbers. A name of only spaces
  // counts as no name.
  const struct {
    std::vector<std::string> names;
    const char* problem;
  } cases[] = {
      {{"date", "longitude", "latitude"}, "has no column time ("},
      {{"id", "name"}, "has no columns date, time, longitude, latitude ("},
      {{"date", "time"},
       "has no columns longitude, latitude (a batch needs date, time, and "
       "longitude with latitude or place)"},
      {{"date", "time", "place", "longitude"}, "has no column latitude ("},
      {{"date", "time", "place", "Date"}, "names two columns 'Date' (columns 1 and 4)"},
      {{"id", "date", "time", "place", "ID"}, "names two columns 'ID' (columns 1 and 5)"},
      {{"date", "time", " ", "place"}, "has no name for column 3"},
  };
  for (const auto& c : cases) {
    // Only the start of each problem is matched, since several messages go on with a bracketed
    // explanation.
    const std::string problem = ReadHeader(c.names).problem;
    EXPECT_TRUE(problem.starts_with(c.problem)) << problem;
  }
}

TEST(BatchHeader, GivenAsTextAndRepeatedByARow) {
  // An empty field between two commas is kept, not dropped.
  EXPECT_EQ(chartbatch::SplitHeaderText("id,date,,time"),
            (std::vector<std::string>{"id", "date", "", "time"}));
  const BatchColumns columns = ReadHeader({"id", "date", "time", "place"}).columns;
  // A row repeats the header when it has as many fields with the same names, up to case and
  // spaces; fewer fields or a data row do not count.
  EXPECT_TRUE(chartbatch::RepeatsHeader(columns, {"ID", " date", "time ", "Place"}));
  EXPECT_FALSE(chartbatch::RepeatsHeader(columns, {"id", "date", "time"}));
  EXPECT_FALSE(chartbatch::RepeatsHeader(columns, {"7", "1980-01-01", "12:00", "Iasi"}));
}

// ParseRowDate checks only the shape: a four-digit year with an optional minus, then a two-digit
// month and day. 1981-02-30 is read; the batch judges ranges later, as its out-of-range messages
// show.
TEST(RowValues, DatesAreYearMonthDay) {
  const struct {
    const char* text;
    bool read;
    chartbatch::RowDate date;
  } cases[] = {
      {"1980-01-01", true, {1980, 1, 1}},
      {"-0044-03-15", true, {-44, 3, 15}},
      {"0800-05-07", true, {800, 5, 7}},
      {"3000-12-31", true, {3000, 12, 31}},
      {"1981-02-30", true, {1981, 2, 30}},
      {"1980-1-01", false, {}},
      {"80-01-01", false, {}},
      {"19800-01-01", false, {}},
      {"1980/01/01", false, {}},
      {"+1980-01-01", false, {}},
      {"1980-01-01T12:00", false, {}},
      {"", false, {}},
      {"--1980-01-01", false, {}},
      {"1980-01-0x", false, {}},
  };
  for (const auto& c : cases) {
    chartbatch::RowDate date;
    ASSERT_EQ(chartbatch::ParseRowDate(c.text, date), c.read) << c.text;
    if (!c.read) continue;
    EXPECT_EQ(date.year, c.date.year) << c.text;
    EXPECT_EQ(date.month, c.date.month) << c.text;
    EXPECT_EQ(date.day, c.date.day) << c.text;
  }
}

// Hours take one or two digits, minutes and seconds exactly two. Hour 24, minute or second 60, and
// fractions are refused.
TEST(RowValues, TimesAreHoursMinutesAndSeconds) {
  const struct {
    const char* text;
    bool read;
    chartbatch::RowTime time;
  } cases[] = {
      {"14:30", true, {14, 30, 0}},  {"9:05", true, {9, 5, 0}}, {"23:59:59", true, {23, 59, 59}},
      {"00:00:00", true, {0, 0, 0}}, {"24:00", false, {}},      {"12:60", false, {}},
      {"12:30:60", false, {}},       {"12.30", false, {}},      {"12:3", false, {}},
      {"12:30:5", false, {}},        {"12:30:15.5", false, {}}, {"", false, {}},
      {"123:00", false, {}},         {"12:30:", false, {}},
  };
  for (const auto& c : cases) {
    chartbatch::RowTime time;
    ASSERT_EQ(chartbatch::ParseRowTime(c.text, time), c.read) << c.text;
    if (!c.read) continue;
    EXPECT_EQ(time.hour, c.time.hour) << c.text;
    EXPECT_EQ(time.minute, c.time.minute) << c.text;
    EXPECT_EQ(time.second, c.time.second) << c.text;
  }
}

TEST(RowValues, DecimalsArePlainFiniteNumbers) {
  for (const auto& [text, value] : std::vector<std::pair<const char*, double>>{
           {"26.1", 26.1}, {"-0.5", -0.5}, {"+44", 44}, {"1e-3", 0.001}, {"180", 180}}) {
    // Signs and exponents are read, so 1e-3 is 0.001.
    double read = 0;
    EXPECT_TRUE(chartbatch::ParseDecimal(text, read)) << text;
    EXPECT_EQ(read, value) << text;
  }
  // Infinities, NaN, hex, a decimal comma, overflow such as 1e400 and trailing text are all
  // refused.
  for (const char* text : {"abc", "1,5", "inf", "nan", "+-1", "--1", "0x10", "1e400", "", "1 2"}) {
    double read = 7;
    EXPECT_FALSE(chartbatch::ParseDecimal(text, read)) << text;
    // On failure, the output keeps its old value of 7.
    EXPECT_EQ(read, 7) << text;
  }
}

// A time the dialogue can type (seconds in sixes) is the double it reads from the typed
// text; any other is the nearest the notation holds.
TEST(RowValues, TimesInTheDialoguesNotation) {
  // The notation is hours, then two digits of minutes, then seconds in tenths of a minute.
  // 14:30:30 is 14.30 plus 5 tenths for 30 seconds, giving 14.305; 0:00:06 gives 0.001.
  EXPECT_EQ(chartbatch::DotTimeOf({14, 30, 30}), 14.305);
  EXPECT_EQ(chartbatch::DotTimeOf({12, 0, 0}), 12.00);
  EXPECT_EQ(chartbatch::DotTimeOf({0, 0, 6}), 0.001);
  EXPECT_EQ(chartbatch::DotTimeOf({23, 59, 54}), 23.599);
  EXPECT_EQ(chartbatch::DotTimeOf({6, 30, 30}), 6.305);
  for (const chartbatch::RowTime t : {chartbatch::RowTime{14, 30, 7}, chartbatch::RowTime{0, 0, 1},
                                      chartbatch::RowTime{23, 59, 59}}) {
    // Seconds that are not a multiple of six have no exact digit, yet converting back must land
    // within 1e-9 second of the time; for example, 14:30:07 must come back as 52207 seconds.
    const double seconds = astrocore::DotMinutesToDecimal(chartbatch::DotTimeOf(t)) * 3600;
    EXPECT_NEAR(seconds, (t.hour * 60 + t.minute) * 60 + t.second, 1e-9) << t.second;
  }
}

}  // namespace
