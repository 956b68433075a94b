// A batch of charts: the rows of a CSV table read one after another, charted by workers side
// by side, and written in the table's order; a row that cannot be charted is one line on the
// error stream and the others go on. However long the table, only a bounded number of rows
// is held at once.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "astrocore/chart_source.h"
#include "chartbatch/batch_output.h"
#include "chartbatch/batch_places.h"

namespace chartbatch {

// The most workers a batch starts.
inline constexpr int kMaxJobs = 256;

struct BatchSettings {
  std::string_view program = "natalchart";  // the name before each line on the error stream
  astrocore::ChartSource source = astrocore::ChartSource::kMeanOrbits;
  astrocore::ChartOptions houseAndZodiac = {};  // the house system and zodiac of every chart
  OutputFormat format = OutputFormat::kJson;
  int jobs = 1;  // workers, 1 to kMaxJobs; with 1 the rows are charted on the calling thread
  // The columns when the table has no header row of its own (a row that repeats them is
  // passed over); empty: the table's first row names them.
  std::vector<std::string> header;
  std::string inputName = "standard input";  // for the line saying the table cannot be read
  // The atlas, when a caller that runs many batches has loaded it once; null: loaded here.
  const BatchAtlas* atlas = nullptr;
};

struct BatchOutcome {
  // 0 every row charted; 1 a row was not, or the table could not be read, or the output
  // could not be written (not when its reader went away: then the batch stops quietly); 2
  // the header cannot be used (one line, before any chart).
  int status = 0;
  long charts = 0;      // charts written
  long failedRows = 0;  // rows with a line on the error stream
};

// Reads the table from `in`, writes the charts to `out` and a line for each row that failed,
// "<program>: line N: <why>", to `err`, each in the table's order.
BatchOutcome RunBatch(const BatchSettings& settings, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace chartbatch
