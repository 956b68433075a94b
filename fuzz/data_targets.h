// The readers of data files on any bytes: a chart read back from JSON (what --synastry and
// chartanim --natal take) writes out and reads in again as the same chart, and the CSV rows
// of a batch come out within their size bound, each starting on a later line than the last.
#pragma once

#include <stdio.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace fuzzharness
