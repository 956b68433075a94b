// What a batch writes for each chart: one line of JSON (the chart's schema, with the row's
// passed-through columns), or one row of CSV (the passed-through columns, then the longitude of
// every body and cusp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chartbatch/batch_header.h"
#include "chartbatch/row_chart.h"
#include "chartjson/chart_json.h"

namespace chartbatch {

enum class OutputFormat {
  kJson,  // one chart per line (JSON Lines)
  kCsv,   // a header row, then one row per chart
};

// The header row of the CSV output: the passed-through columns' names, then sun, moon, ...,
// part-of-fortune and cusp1 to cusp12; with its line end.
void AppendCsvHeader(std::string& out, const BatchColumns& columns);

// A worker's room for the passed-through columns of a row, kept to spare allocations.
using PassedColumns = std::vector<chartjson::PassedColumn>;

// The line of a made chart, with its line end, in `format`.
void AppendChartLine(std::string& out, OutputFormat format, const BatchColumns& columns,
                     const std::vector<std::string>& fields, const RowChart& row,
                     PassedColumns& passed);

// A CSV field as RFC 4180 writes it: quoted, its quotes doubled, when it holds a comma, a
// quote or a line end; else as it is.
void AppendCsvField(std::string& out, std::string_view value);

}  // namespace chartbatch
