// Reading RFC 4180 records: quoted commas, quotes and line ends, CRLF, a last line without a
// line end, malformed records skipped with their line and reason, very long records bounded.
#include "csv/csv_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// One answer of ReadRecord: its status, the line the record starts on, and either its fields or,
// for a malformed record, its single problem text.
struct Read {
  csv::RecordStatus status;
  long line;
  std::vector<std::string> fields;
};

// Empty text opens /dev/null, because fmemopen may refuse a zero-size buffer. The loop runs until
// kEnd.
std::vector<Read> ReadAll(const std::string& text) {
  std::FILE* in = text.empty() ? std::fopen("/dev/null", "rb")
                               : fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  csv::CsvReader reader = csv::MakeCsvReader(in);
  csv::CsvRecord record;
  std::vector<Read> all;
  for (;;) {
    std::string problem;
    const csv::RecordStatus status = csv::ReadRecord(reader, record, problem);
    if (status == csv::RecordStatus::kEnd) break;
    all.push_back(
        {status, record.line,
         status == csv::RecordStatus::kRecord ? record.fields : std::vector<std::string>{problem}});
    // The cap of 101 results stops a reader that never answers kEnd from looping forever.
    if (all.size() > 100) break;
  }
  std::fclose(in);
  return all;
}

using S = csv::RecordStatus;

TEST(CsvReader, RecordsAsTheFormatWritesThem) {
  const std::vector<Read> all = ReadAll(
      "date,time,name\r\n1980-01-01,12:00,\"Popescu, Ana\"\r\n"
      "1985-07-15,15:00,\"say \"\"hi\"\"\"\n"
      "\"two\nlines\",x,\n"
      "\n"
      "last,no,end");
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[0].fields, (std::vector<std::string>{"date", "time", "name"}));
  EXPECT_EQ(all[1].fields, (std::vector<std::string>{"1980-01-01", "12:00", "Popescu, Ana"}));
  EXPECT_EQ(all[2].fields[2], "say \"hi\"");
  EXPECT_EQ(all[3].fields, (std::vector<std::string>{"two\nlines", "x", ""}));
  EXPECT_EQ(all[3].line, 4);
  EXPECT_EQ(all[4].fields, (std::vector<std::string>{""}));
  EXPECT_EQ(all[4].line, 6);
  EXPECT_EQ(all[5].fields, (std::vector<std::string>{"last", "no", "end"}));
  EXPECT_EQ(all[5].line, 7);
}

// Each malformed record is reported and reading resumes at the next record. "\"q\"x" fails on text
// after a closing quote, and the unclosed quote runs to the end of input.
TEST(CsvReader, MalformedRecordsAreSkippedWithTheirLine) {
  const std::vector<Read> all = ReadAll("a,b\nx\"y,z\n\"q\"x,z\nok,1\n\"never closed,\n");
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[1].status, S::kMalformed);
  EXPECT_EQ(all[1].line, 2);
  EXPECT_EQ(all[1].fields[0], "a quote inside an unquoted field");
  EXPECT_EQ(all[2].status, S::kMalformed);
  EXPECT_EQ(all[2].line, 3);
  EXPECT_EQ(all[3].status, S::kRecord);
  EXPECT_EQ(all[3].line, 4);
  EXPECT_EQ(all[3].fields, (std::vector<std::string>{"ok", "1"}));
  EXPECT_EQ(all[4].status, S::kMalformed);
  EXPECT_EQ(all[4].fields[0], "a quoted field is never closed");
}

TEST(CsvReader, AnOverlongRecordIsSkippedAndTheNextOneRead) {
  const std::string text = "a," + std::string(csv::kMaxRecordBytes + 10, 'x') + ",b\nnext,1\n";
  const std::vector<Read> all = ReadAll(text);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].status, S::kMalformed);
  EXPECT_EQ(all[0].fields[0], "the row is longer than 1 MiB");
  EXPECT_EQ(all[1].fields, (std::vector<std::string>{"next", "1"}));
  EXPECT_EQ(all[1].line, 2);
}

// Empty input answers kEnd at once, with no empty record.
TEST(CsvReader, NothingAtAllIsNoRecord) {
  EXPECT_TRUE(ReadAll("").empty());
}

}  // namespace
