// The readers of data files on any bytes: a chart read back from JSON (what --synastry and
// chartanim --natal take) writes out and reads in again as the same chart, the CSV rows
// of a batch come out within their size bound, each starting on a later line than the last,
// and a batch of such rows writes a chart that reads back for every row it does not refuse
// in one line.
#pragma once

#include <stdio.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chartbatch/batch_run.h"
#include "chartjson/chart_json.h"
#include "chartjson/chart_json_reader.h"
#include "csv/csv_reader.h"
#include "fuzz/fuzz_support.h"

namespace fuzzharness {

inline void FuzzChartJson(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const chartjson::ChartRead read = chartjson::ReadChartJson(text);
  Require(read.ok || !read.problem.empty(), "a refused chart says why");
  Require(read.problem.find('\n') == std::string::npos, "the reason is one line");
  if (!read.ok) return;
  const chartjson::ChartRead again =
      chartjson::ReadChartJson(chartjson::ChartJsonDocument(read.chart, read.facts));
  Require(again.ok, "a chart read back writes out as a chart");
  for (int body = 1; body <= astrocore::kBodyCount; ++body) {
    Require(again.chart.bodyLongitude[body] == read.chart.bodyLongitude[body],
            "a longitude reads back unchanged");
  }
  for (int house = 1; house <= astrocore::kHouseCount; ++house) {
    Require(again.chart.houseCusp[house] == read.chart.houseCusp[house],
            "a cusp reads back unchanged");
  }
  Require(again.chart.houses.asked == read.chart.houses.asked &&
              again.chart.houses.used == read.chart.houses.used &&
              again.chart.houses.fellBack == read.chart.houses.fellBack,
          "the house system reads back unchanged");
  Require(again.chart.zodiac.ayanamsa == read.chart.zodiac.ayanamsa &&
              again.chart.zodiac.ayanamsaDegrees == read.chart.zodiac.ayanamsaDegrees,
          "the zodiac reads back unchanged");
}

inline void FuzzCsvRows(const std::uint8_t* data, std::size_t size) {
  FILE* in = OpenInput(data, size);
  csv::CsvReader reader = csv::MakeCsvReader(in);
  csv::CsvRecord record;
  long lastLine = 0;
  std::size_t records = 0;
  for (;;) {
    std::string problem;
    const csv::RecordStatus status = csv::ReadRecord(reader, record, problem);
    if (status == csv::RecordStatus::kEnd) break;
    Require(status != csv::RecordStatus::kReadError, "a memory stream reads");
    Require(record.line > lastLine, "each record starts on a later line");
    lastLine = record.line;
    Require(++records <= size + 1, "no more records than bytes");
    if (status == csv::RecordStatus::kMalformed) {
      Require(!problem.empty(), "a malformed record says why");
      continue;
    }
    std::size_t bytes = 0;
    for (const std::string& field : record.fields) bytes += field.size();
    Require(bytes <= csv::kMaxRecordBytes, "a record stays within its bound");
  }
  fclose(in);
}

// The lines of a text written to a memory stream.
inline std::vector<std::string_view> StreamLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    Require(end != std::string_view::npos, "every line ends");
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

inline void FuzzBatchRows(const std::uint8_t* data, std::size_t size) {
  // The atlas is read once: each input is a batch of its own.
  static const chartbatch::BatchAtlas atlas = chartbatch::LoadBatchAtlas();
  FILE* in = OpenInput(data, size);
  char* outText = nullptr;
  std::size_t outSize = 0;
  char* errText = nullptr;
  std::size_t errSize = 0;
  FILE* out = open_memstream(&outText, &outSize);
  FILE* err = open_memstream(&errText, &errSize);
  Require(out != nullptr && err != nullptr, "memory streams open");
  const chartbatch::BatchOutcome outcome =
      chartbatch::RunBatch({.jobs = 1, .header = {}, .atlas = &atlas}, in, out, err);
  fclose(in);
  fclose(out);
  fclose(err);
  const std::string written(outText, outSize);
  const std::string refused(errText, errSize);
  free(outText);
  free(errText);

  Require(outcome.status >= 0 && outcome.status <= 2, "the status is 0, 1 or 2");
  const std::vector<std::string_view> charts = StreamLines(written);
  const std::vector<std::string_view> lines = StreamLines(refused);
  Require(static_cast<long>(charts.size()) == outcome.charts, "one line a chart");
  for (const std::string_view line : lines) {
    Require(line.starts_with("natalchart: "), "a refusal names the program");
  }
  if (outcome.status == 2) {
    Require(charts.empty() && lines.size() == 1, "a header refused is one line and no chart");
    return;
  }
  Require(static_cast<long>(lines.size()) == outcome.failedRows, "one line a refused row");
  Require((outcome.status == 1) == (outcome.failedRows > 0), "status 1 when a row was refused");
  for (const std::string_view line : charts) {
    Require(chartjson::ReadChartJson(line).ok, "a chart line reads back as a chart");
  }
}

}  // namespace fuzzharness
