// Rows of comma-separated values as RFC 4180 writes them (quoted fields may hold commas,
// quotes doubled, and line ends), read from a stream in large blocks, one record at a time,
// with memory bounded by the longest record allowed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace csv {

// No sensible record is longer; a longer one is skipped, so memory stays bounded.
inline constexpr std::size_t kMaxRecordBytes = 1 << 20;

enum class RecordStatus {
  kRecord,     // a record was read
  kEnd,        // no record is left
  kMalformed,  // a record that breaks the format; `problem` says how, reading goes on after it
  kReadError,  // the stream could not be read
};

struct CsvReader {
  std::FILE* in = nullptr;
  std::vector<char> block = std::vector<char>(64 * 1024);
  std::size_t at = 0;      // the next unread byte of block
  std::size_t filled = 0;  // bytes of block holding input
  bool ended = false;
  long line = 1;  // the line the next record begins on
};

struct CsvRecord {
  std::vector<std::string> fields;
  long line = 0;  // the line it began on (a record with quoted line ends spans several)
};

CsvReader MakeCsvReader(std::FILE* in);

// Reads the next record into `record` (its fields reused to spare allocations). A last
// record without a line end counts; an empty line is a record of one empty field. A
// malformed record (a quote inside an unquoted field, text after a closing quote, a quote
// never closed, a record over kMaxRecordBytes) is skipped to its end and reported with
// `problem`, and the next call reads on after it.
RecordStatus ReadRecord(CsvReader& reader, CsvRecord& record, std::string& problem);

}  // namespace csv
