// A batch's rows in chunks: read from the table a chunk at a time, charted a chunk at a time
// by one worker, and kept with their output until every earlier chunk is written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "chartbatch/batch_header.h"
#include "chartbatch/batch_output.h"
#include "chartbatch/batch_places.h"
#include "chartbatch/row_chart.h"
#include "csv/csv_reader.h"

namespace chartbatch {

// A chunk holds at most this many rows, and stops taking rows once they hold this many bytes.
inline constexpr std::size_t kRowsPerChunk = 256;
inline constexpr std::size_t kChunkBytes = 1 << 20;

struct RowChunk {
  std::vector<csv::CsvRecord> records;  // records[0] to records[count - 1] are the rows
  std::vector<std::string> malformed;   // for each, why the CSV is malformed; empty when not
  std::size_t count = 0;
  std::string out;  // the charts' lines
  std::string err;  // a line for each row that failed
  long charts = 0;
  long failed = 0;
};

// The table as it is read.
struct TableReader {
  csv::CsvReader csv;
  const BatchColumns* columns = nullptr;
  bool headerGiven = false;  // the columns came apart: a row repeating them is passed over
  bool ended = false;
  int readError = 0;  // the errno of a failed read; the table ends there
};

// Fills the chunk with the table's next rows (none at its end). Blank lines, and rows that
// repeat a header given apart, are passed over.
void ReadChunk(TableReader& reader, RowChunk& chunk);

// What a worker keeps from row to row.
struct WorkerState {
  PlaceMemory places;
  RowChart row;
  PassedColumns passed;
};

// Charts every row of the chunk into its `out`, a line "<program>: line N: <why>" into its
// `err` for each row that fails.
void ChartChunk(const RowSources& sources, OutputFormat format, std::string_view program,
                WorkerState& worker, RowChunk& chunk);

}  // namespace chartbatch
