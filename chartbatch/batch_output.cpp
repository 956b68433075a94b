// Writing a batch's charts as JSON lines or CSV rows; see batch_output.h.
#include "chartbatch/batch_output.h"

#include <charconv>
#include <cmath>

namespace chartbatch {

namespace {

// The CSV header names each cusp column with this word followed by its house number, from cusp1 up
// to cusp kHouseCount.
constexpr std::string_view kCuspColumn = "cusp";
// Room for std::to_chars's shortest text of any double, which is well under this length.
constexpr std::size_t kLongestNumber = 32;

// A longitude in the shortest text that reads back to the same double; empty when it is not
// finite (no chart gives that).
void AppendNumber(std::string& out, double value) {
  // NaN or infinity leaves the field empty, so the row keeps its commas but holds no number there.
  if (!std::isfinite(value)) return;
  char text[kLongestNumber];
  // Without a format, to_chars writes the shortest text that reads back to the same value (123.5
  // gives "123.5"), and ptr points just past its last character.
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, static_cast<std::size_t>(end - text));
}

// Each passed field is followed by a comma because the body longitudes always come after it;
// `fields` needs an entry at every passed column's index.
void AppendPassedFields(std::string& out, const BatchColumns& columns,
                        const std::vector<std::string>& fields) {
  for (const int column : columns.passed) {
    AppendCsvField(out, fields[column]);
    out += ',';
  }
}

void AppendCsvRow(std::string& out, const BatchColumns& columns,
                  const std::vector<std::string>& fields, const astrocore::ChartRecord& chart) {
  AppendPassedFields(out, columns, fields);
  // Bodies and houses are numbered from 1, so element 0 of each array is never written.
  for (int body = 1; body <= astrocore::kBodyCount; ++body) {
    AppendNumber(out, chart.bodyLongitude[body]);
    out += ',';
  }
  for (int house = 1; house <= astrocore::kHouseCount; ++house) {
    AppendNumber(out, chart.houseCusp[house]);
    // The last cusp ends the line instead of taking a comma, so no row has a trailing comma.
    out += house == astrocore::kHouseCount ? '\n' : ',';
  }
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view value) {
  // A field without a comma, quote or line end is written bare, so plain text is not quoted.
  if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += value;
    return;
  }
  out += '"';
  for (const char c : value) {
    // Each quote is doubled inside the quotes, so a"b is written as "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// The columns come in the same order AppendCsvRow writes them: passed columns, then bodies, then
// cusps; the two must stay in step.
void AppendCsvHeader(std::string& out, const BatchColumns& columns) {
  for (const int column : columns.passed) {
    AppendCsvField(out, columns.names[column]);
    out += ',';
  }
  for (int body = 1; body <= astrocore::kBodyCount; ++body) {
    out += chartjson::kBodyKeys[body];
    out += ',';
  }
  for (int house = 1; house <= astrocore::kHouseCount; ++house) {
    out += kCuspColumn;
    out += std::to_string(house);
    out += house == astrocore::kHouseCount ? '\n' : ',';
  }
}

void AppendChartLine(std::string& out, OutputFormat format, const BatchColumns& columns,
                     const std::vector<std::string>& fields, const RowChart& row,
                     PassedColumns& passed) {
  if (format == OutputFormat::kCsv) {
    AppendCsvRow(out, columns, fields, row.chart);
    return;
  }
  // The caller's vector is cleared and refilled for each row, so its storage is reused rather than
  // allocated again.
  passed.clear();
  for (const int column : columns.passed) {
    passed.push_back({columns.names[column], fields[column]});
  }
  chartjson::AppendChartJson(out, row.chart, row.facts, passed);
  out += '\n';
}

}  // namespace chartbatch
