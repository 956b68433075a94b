// Reading RFC 4180 records block by block; see csv_reader.h.
#include "csv/csv_reader.h"

namespace csv {

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';

// The next byte, or EOF; refills the block when it is used up.
int Next(CsvReader& r) {
  if (r.at == r.filled) {
    if (r.ended || r.in == nullptr) return EOF;
    r.filled = std::fread(r.block.data(), 1, r.block.size(), r.in);
    r.at = 0;
    if (r.filled == 0) {
      r.ended = true;
      return EOF;
    }
  }
  return static_cast<unsigned char>(r.block[r.at++]);
}

int Peek(CsvReader& r) {
  const int c = Next(r);
  if (c != EOF) --r.at;
  return c;
}

// Skips to the end of the current line: the rest of a malformed record.
void SkipLine(CsvReader& r) {
  for (int c = Next(r); c != EOF && c != '\n'; c = Next(r)) {
  }
  ++r.line;
}

RecordStatus Malformed(CsvReader& r, std::string& problem, const char* why, bool skip) {
  problem = why;
  if (skip) SkipLine(r);
  return RecordStatus::kMalformed;
}

}  // namespace

CsvReader MakeCsvReader(std::FILE* in) {
  CsvReader reader;
  reader.in = in;
  return reader;
}

RecordStatus ReadRecord(CsvReader& r, CsvRecord& record, std::string& problem) {
  record.line = r.line;
  std::size_t used = 0;  // fields of `record` filled so far
  std::size_t bytes = 0;
  int c = Next(r);
  if (c == EOF) return std::ferror(r.in) ? RecordStatus::kReadError : RecordStatus::kEnd;
  for (;;) {
    if (used == record.fields.size()) record.fields.emplace_back();
    std::string& field = record.fields[used++];
    field.clear();
    if (c == kQuote) {
      for (;;) {
        c = Next(r);
        if (c == EOF) return Malformed(r, problem, "a quoted field is never closed", false);
        if (c == '\n') ++r.line;
        if (c == kQuote) {
          if (Peek(r) != kQuote) break;
          Next(r);
        }
        if (++bytes > kMaxRecordBytes) {
          return Malformed(r, problem, "the row is longer than 1 MiB", true);
        }
        field += static_cast<char>(c);
      }
      c = Next(r);
      if (c == '\r' && Peek(r) == '\n') c = Next(r);
      if (c != kComma && c != '\n' && c != EOF) {
        return Malformed(r, problem, "text follows a closing quote", true);
      }
    } else {
      while (c != kComma && c != '\n' && c != EOF) {
        if (c == kQuote) return Malformed(r, problem, "a quote inside an unquoted field", true);
        if (++bytes > kMaxRecordBytes) {
          return Malformed(r, problem, "the row is longer than 1 MiB", true);
        }
        field += static_cast<char>(c);
        c = Next(r);
      }
      // A record ends with CRLF as the format writes it, or with a plain line end.
      if (c == '\n' && !field.empty() && field.back() == '\r') field.pop_back();
    }
    if (c == kComma) {
      c = Next(r);
      continue;
    }
    if (c == '\n') ++r.line;
    record.fields.resize(used);
    return RecordStatus::kRecord;
  }
}

}  // namespace csv
