// Reading and charting a batch's rows a chunk at a time; see row_chunks.h.
#include "chartbatch/row_chunks.h"

#include <cerrno>

#include "cmdline/house_zodiac_options.h"
#include "textcore/escaped_bytes.h"

namespace chartbatch {

namespace {

// Only a record of exactly one field that is empty once trimmed counts as blank; a row of two or
// more empty fields (",,") is not blank and goes on to be charted or to fail.
bool IsBlankLine(const csv::CsvRecord& record) {
  return record.fields.size() == 1 && TrimBlanks(record.fields[0]).empty();
}

// A rough size of the row: each field's bytes plus one for its separator, so fields "1980-01-01"
// and "12:00" give 11 + 6 = 17. It is used only against kChunkBytes.
std::size_t RecordBytes(const csv::CsvRecord& record) {
  std::size_t bytes = 0;
  for (const std::string& field : record.fields) bytes += field.size() + 1;
  return bytes;
}

// Control bytes in the reason are escaped, so a reason that quotes the table's text stays on its
// one line. `failed` counts rows, not notes.
void AddFailure(RowChunk& chunk, std::string_view program, long line, std::string_view why) {
  chunk.err += program;
  chunk.err += ": line ";
  chunk.err += std::to_string(line);
  chunk.err += ": ";
  chunk.err += textcore::EscapeBytes(why, textcore::KeptBytes::kAllButControls);
  chunk.err += '\n';
  ++chunk.failed;
}

// A note on a row that was charted (the house system asked for fell back), in the row's
// place among the failed rows' lines.
void AddNote(RowChunk& chunk, std::string_view program, long line, std::string_view note) {
  // Unlike AddFailure, a note leaves `failed` alone, so a noted row still counts among the charts.
  chunk.err += program;
  chunk.err += ": line ";
  chunk.err += std::to_string(line);
  chunk.err += ": note: ";
  chunk.err += note;
  chunk.err += '\n';
}

}  // namespace

// The records and malformed slots grow only past those kept from earlier chunks, so a reused chunk
// keeps its strings' storage; `count`, not the vectors' sizes, tells how many rows are live. The
// byte limit is checked before each read, so the last row may carry a chunk past kChunkBytes.
void ReadChunk(TableReader& reader, RowChunk& chunk) {
  chunk.count = 0;
  std::size_t bytes = 0;
  while (!reader.ended && chunk.count < kRowsPerChunk && bytes < kChunkBytes) {
    if (chunk.records.size() == chunk.count) {
      chunk.records.emplace_back();
      chunk.malformed.emplace_back();
    }
    csv::CsvRecord& record = chunk.records[chunk.count];
    std::string& problem = chunk.malformed[chunk.count];
    problem.clear();
    // errno is cleared first, so a read error reports what the failed read set; when it set
    // nothing, EIO is recorded instead.
    errno = 0;
    switch (csv::ReadRecord(reader.csv, record, problem)) {
      case csv::RecordStatus::kEnd:
        reader.ended = true;
        break;
      case csv::RecordStatus::kReadError:
        reader.readError = errno != 0 ? errno : EIO;
        reader.ended = true;
        break;
      // A malformed record is kept as a row with its reason beside it, so ChartChunk reports it at
      // its own line; its bytes are not counted.
      case csv::RecordStatus::kMalformed:
        ++chunk.count;
        break;
      case csv::RecordStatus::kRecord:
        // Skipped records leave `count` as it is, so the next record is read into the same slot.
        if (IsBlankLine(record)) break;
        if (reader.headerGiven && RepeatsHeader(*reader.columns, record.fields)) break;
        bytes += RecordBytes(record);
        ++chunk.count;
        break;
    }
  }
}

void ChartChunk(const RowSources& sources, OutputFormat format, std::string_view program,
                WorkerState& worker, RowChunk& chunk) {
  chunk.out.clear();
  chunk.err.clear();
  chunk.charts = 0;
  chunk.failed = 0;
  for (std::size_t i = 0; i < chunk.count; ++i) {
    const csv::CsvRecord& record = chunk.records[i];
    if (!chunk.malformed[i].empty()) {
      AddFailure(chunk, program, record.line, chunk.malformed[i]);
      continue;
    }
    // worker.row is reused from row to row; its `problem` alone decides whether this row failed.
    MakeRowChart(sources, worker.places, record.fields, worker.row);
    if (!worker.row.problem.empty()) {
      AddFailure(chunk, program, record.line, worker.row.problem);
      continue;
    }
    AppendChartLine(chunk.out, format, sources.columns, record.fields, worker.row, worker.passed);
    ++chunk.charts;
    // A fall-back note is added after the row's chart line, and it counts as no failure.
    const std::string fellBack = cmdline::HouseFallBackText(worker.row.chart);
    if (!fellBack.empty()) AddNote(chunk, program, record.line, fellBack);
  }
}

}  // namespace chartbatch
