// natalchart --batch: the charts of a CSV table's rows written to standard output, without
// questions and without a window.
#pragma once

#include <cstdio>

#include "natalchart/options.h"

namespace natalchart {

// The number of processors the program may run on, at least 1: --jobs's default.
int ProcessorCount();

// Charts every row of options.batchFile (`in` for "-") onto `out`, a line on `err` for each
// row that cannot be charted; returns the exit status: 0 when every row was charted, 1 when
// one was not, or the table cannot be opened or read, or `out` cannot be written (not for a
// reader that went away: the batch then stops quietly), 2 for a header without the columns
// it needs.
int RunNatalBatch(const NatalOptions& options, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace natalchart
