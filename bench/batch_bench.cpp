// A batch's speed against the chart computation alone, over one table of generated rows held
// in memory: ComputeChart on the rows' inputs, then the whole batch (reading the CSV, the
// place and zone of each row, the chart, its JSON or CSV line, written to /dev/null) with one
// job and with two; the same with --precise on a tenth of the rows. Each reports charts per
// second (items_per_second) in real time and in the whole process's processor time.
// BM_BatchInTurn times the two turn about instead, a block of rows each, so that a drift in
// the machine's speed during the run (a shared machine's drifts by a tenth or more over a
// minute) weighs on both alike; its `ratio` is the one-job batch's rate over the chart's.
// BM_ChartJsonLines times the JSON lines alone, BM_JsonNumber one number's text.
// BATCH_BENCH_ROWS sets the table's rows (kDefaultRows when unset, to stay quick):
//
//   build/release/bench/bench_batch --benchmark_counters_tabular=true
//   BATCH_BENCH_ROWS=1000000 build/release/bench/bench_batch --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "astrocore/chart.h"
#include "astrocore/chart_source.h"
#include "astrocore/precise_chart.h"
#include "atlas/atlas.h"
#include "chartbatch/batch_header.h"
#include "chartbatch/batch_places.h"
#include "chartbatch/batch_run.h"
#include "chartbatch/row_chart.h"
#include "chartjson/chart_json.h"
#include "chartjson/json_number.h"
#include "csv/csv_reader.h"

namespace {

constexpr long kDefaultRows = 100'000;

// The rows of the table: BATCH_BENCH_ROWS, else kDefaultRows.
long TableRows() {
  const char* given = std::getenv("BATCH_BENCH_ROWS");
  const long rows = given != nullptr ? std::atol(given) : 0;
  return rows > 0 ? rows : kDefaultRows;
}

const long kRows = TableRows();
const long kPreciseRows = std::max(1L, kRows / 10);

// Names the rows with a place give, as a table of births would repeat them.
constexpr const char* kPlaceNames[] = {
    "Bucuresti", "Cluj-Napoca", "Iasi",    "Timisoara", "Constanta", "Paris, FR", "London",
    "New York",  "Tokyo",       "Sydney",  "Berlin",    "Madrid",    "Roma",      "Chisinau",
    "Budapest",  "Wien",        "Moscow",  "Istanbul",  "Cairo",     "Delhi",     "Beijing",
    "Sao Paulo", "Mexico City", "Toronto", "Lagos",     "Lima",      "Kathmandu", "Auckland"};

// A table of births: mostly coordinates near an atlas place (the zone from the nearest
// place), some with the zone given, some naming a place; dates from 1900 to 2030 at any
// second of the day.
std::string GeneratedTable(long rows) {
  const atlas::PlaceSearch all = atlas::AllPlaces(atlas::LoadAtlas());
  // The rows are drawn near atlas places: without any there is no table to time.
  if (all.places.empty()) {
    std::fprintf(stderr, "bench_batch: no atlas places (%s); set ASTROGRAMA_ATLAS\n",
                 all.problem.c_str());
    std::exit(1);
  }
  std::mt19937_64 random(1980);
  std::uniform_int_distribution<int> year(1900, 2030);
  std::uniform_int_distribution<int> month(1, 12);
  std::uniform_int_distribution<int> day(1, 28);
  std::uniform_int_distribution<int> second(0, 86399);
  std::uniform_int_distribution<std::size_t> place(0, all.places.size() - 1);
  std::uniform_int_distribution<std::size_t> name(0, std::size(kPlaceNames) - 1);
  std::uniform_real_distribution<double> jitter(-0.3, 0.3);
  std::uniform_int_distribution<int> kind(0, 9);
  std::string table = "id,date,time,longitude,latitude,place,tz\n";
  char row[256];
  for (long i = 0; i < rows; ++i) {
    const int s = second(random);
    const int k = kind(random);
    int length =
        std::snprintf(row, sizeof row, "%ld,%04d-%02d-%02d,%02d:%02d:%02d,", i, year(random),
                      month(random), day(random), s / 3600, s / 60 % 60, s % 60);
    if (k == 0) {
      length += std::snprintf(row + length, sizeof row - length, ",,\"%s\",\n",
                              kPlaceNames[name(random)]);
    } else {
      const atlas::Place& p = all.places[place(random)];
      const double lat = std::clamp(p.latitude + jitter(random), -90.0, 90.0);
      const double lon = std::clamp(p.longitude + jitter(random), -180.0, 180.0);
      length += std::snprintf(row + length, sizeof row - length, "%.4f,%.4f,,%s\n", lon, lat,
                              k == 1 ? p.zone.c_str() : "");
    }
    table.append(row, static_cast<std::size_t>(length));
  }
  return table;
}

const std::string& Table() {
  static const std::string table = GeneratedTable(kRows);
  return table;
}

// The chart inputs of the table's first `rows` rows, as the batch makes them.
std::vector<astrocore::ChartInput> TableInputs(long rows) {
  std::string text = Table();
  std::FILE* in = fmemopen(text.data(), text.size(), "r");
  csv::CsvReader reader = csv::MakeCsvReader(in);
  csv::CsvRecord record;
  std::string problem;
  csv::ReadRecord(reader, record, problem);
  const chartbatch::HeaderReading header = chartbatch::ReadHeader(record.fields);
  const chartbatch::BatchAtlas atlas = chartbatch::LoadBatchAtlas();
  const chartbatch::RowSources sources{.columns = header.columns, .atlas = atlas};
  chartbatch::PlaceMemory memory;
  chartbatch::RowChart row;
  std::vector<astrocore::ChartInput> inputs;
  while (static_cast<long>(inputs.size()) < rows &&
         csv::ReadRecord(reader, record, problem) == csv::RecordStatus::kRecord) {
    chartbatch::MakeRowChart(sources, memory, record.fields, row);
    if (row.problem.empty()) inputs.push_back(row.chart.input);
  }
  std::fclose(in);
  return inputs;
}

void BM_ComputeChartAlone(benchmark::State& state) {
  const auto source = static_cast<astrocore::ChartSource>(state.range(0));
  const std::vector<astrocore::ChartInput> inputs =
      TableInputs(source == astrocore::ChartSource::kEphemeris ? kPreciseRows : kRows);
  if (source == astrocore::ChartSource::kEphemeris) astrocore::PreciseEphemerisName();
  for (auto _ : state) {
    for (const astrocore::ChartInput& input : inputs) {
      benchmark::DoNotOptimize(astrocore::ComputeChosenChart(input, source));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(inputs.size()));
}

// The JSON lines alone, of the charts of the table's rows, each row's "id" column passed through.
void BM_ChartJsonLines(benchmark::State& state) {
  const std::vector<astrocore::ChartInput> inputs = TableInputs(kRows);
  std::vector<astrocore::ChartRecord> charts;
  charts.reserve(inputs.size());
  for (const astrocore::ChartInput& input : inputs)
    charts.push_back(astrocore::ComputeChart(input));
  const chartjson::ChartFacts facts{.source = astrocore::ChartSource::kMeanOrbits,
                                    .placeName = {},
                                    .zoneName = "Europe/Bucharest"};
  const chartjson::PassedColumn id{"id", "12345"};
  std::string lines;
  for (auto _ : state) {
    for (const astrocore::ChartRecord& chart : charts) {
      lines.clear();
      chartjson::AppendChartJson(lines, chart, facts, {&id, 1});
      benchmark::DoNotOptimize(lines.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(charts.size()));
}

void BM_Batch(benchmark::State& state) {
  const auto source = static_cast<astrocore::ChartSource>(state.range(0));
  const long rows = source == astrocore::ChartSource::kEphemeris ? kPreciseRows : kRows;
  std::string text = Table();
  if (rows < kRows) {
    std::size_t end = 0;
    for (long line = 0; line <= rows; ++line) end = text.find('\n', end) + 1;
    text.resize(end);
  }
  const chartbatch::BatchSettings settings{.source = source,
                                           .format = state.range(2) != 0
                                                         ? chartbatch::OutputFormat::kCsv
                                                         : chartbatch::OutputFormat::kJson,
                                           .jobs = static_cast<int>(state.range(1)),
                                           .header = {}};
  std::FILE* out = std::fopen("/dev/null", "w");
  std::FILE* err = std::fopen("/dev/null", "w");
  long charts = 0;
  for (auto _ : state) {
    std::FILE* in = fmemopen(text.data(), text.size(), "r");
    charts += chartbatch::RunBatch(settings, in, out, err).charts;
    std::fclose(in);
  }
  std::fclose(out);
  std::fclose(err);
  state.SetItemsProcessed(charts);
  state.counters["failedRows"] =
      static_cast<double>(rows * state.iterations() - charts) / state.iterations();
}

// The table in blocks of kBlockRows rows, each with the header, beside the chart inputs of
// its rows (those that make a chart). A batch learns the places its rows name as it goes:
// a block is long enough for that to weigh on it as little as on one long table.
constexpr long kBlockRows = 100'000;

struct TableBlock {
  std::string text;
  std::vector<astrocore::ChartInput> inputs;
};

std::vector<TableBlock> TableBlocks() {
  const std::string& table = Table();
  const std::size_t headerEnd = table.find('\n') + 1;
  const std::vector<astrocore::ChartInput> inputs = TableInputs(kRows);
  std::vector<TableBlock> blocks;
  std::size_t start = headerEnd;
  std::size_t input = 0;
  while (start < table.size()) {
    std::size_t end = start;
    for (long line = 0; line < kBlockRows && end < table.size(); ++line) {
      end = table.find('\n', end) + 1;
    }
    TableBlock block;
    block.text = table.substr(0, headerEnd) + table.substr(start, end - start);
    const std::size_t count = std::min(inputs.size() - input, static_cast<std::size_t>(kBlockRows));
    block.inputs.assign(inputs.begin() + static_cast<long>(input),
                        inputs.begin() + static_cast<long>(input + count));
    input += count;
    blocks.push_back(std::move(block));
    start = end;
  }
  return blocks;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Block by block: ComputeChart on the block's rows, then the one-job batch of the block (the
// atlas loaded once, as for one long table). Arguments: CSV (1) or JSON (0).
void BM_BatchInTurn(benchmark::State& state) {
  const std::vector<TableBlock> blocks = TableBlocks();
  const chartbatch::BatchAtlas atlas = chartbatch::LoadBatchAtlas();
  const chartbatch::BatchSettings settings{.format = state.range(0) != 0
                                                         ? chartbatch::OutputFormat::kCsv
                                                         : chartbatch::OutputFormat::kJson,
                                           .jobs = 1,
                                           .header = {},
                                           .atlas = &atlas};
  std::FILE* out = std::fopen("/dev/null", "w");
  std::FILE* err = std::fopen("/dev/null", "w");
  double chartSeconds = 0;
  double batchSeconds = 0;
  long charts = 0;
  long batchCharts = 0;
  for (auto _ : state) {
    for (const TableBlock& block : blocks) {
      const auto chartStart = std::chrono::steady_clock::now();
      for (const astrocore::ChartInput& input : block.inputs) {
        benchmark::DoNotOptimize(
            astrocore::ComputeChosenChart(input, astrocore::ChartSource::kMeanOrbits));
      }
      chartSeconds += SecondsSince(chartStart);
      charts += static_cast<long>(block.inputs.size());
      std::string text = block.text;
      std::FILE* in = fmemopen(text.data(), text.size(), "r");
      const auto batchStart = std::chrono::steady_clock::now();
      batchCharts += chartbatch::RunBatch(settings, in, out, err).charts;
      batchSeconds += SecondsSince(batchStart);
      std::fclose(in);
    }
  }
  std::fclose(out);
  std::fclose(err);
  const double chartRate = static_cast<double>(charts) / chartSeconds;
  const double batchRate = static_cast<double>(batchCharts) / batchSeconds;
  state.counters["chartAlone"] = chartRate;
  state.counters["batch1Job"] = batchRate;
  state.counters["ratio"] = batchRate / chartRate;
}

// A chart's kind of numbers: longitudes below 360, distances, orbs below 10.
std::vector<double> ChartLikeNumbers() {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> longitude(0, 360);
  std::uniform_real_distribution<double> orb(0, 10);
  std::vector<double> numbers(1 << 16);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    numbers[i] = i % 3 == 2 ? orb(random) : longitude(random);
  }
  return numbers;
}

// One number's text: std::to_chars's shortest form (0), the baseline, against the JSON
// writer's (1), which gives the same bytes.
void BM_JsonNumber(benchmark::State& state) {
  const std::vector<double> numbers = ChartLikeNumbers();
  const bool ours = state.range(0) != 0;
  char text[chartjson::kLongestJsonNumber];
  for (auto _ : state) {
    for (const double x : numbers) {
      const char* end = ours ? chartjson::WriteJsonNumber(text, x)
                             : std::to_chars(text, text + sizeof text, x).ptr;
      benchmark::DoNotOptimize(end);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(numbers.size()));
}

constexpr long kMean = static_cast<long>(astrocore::ChartSource::kMeanOrbits);
constexpr long kPrecise = static_cast<long>(astrocore::ChartSource::kEphemeris);

BENCHMARK(BM_ComputeChartAlone)
    ->ArgName("precise")
    ->Arg(kMean)
    ->Arg(kPrecise)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_JsonNumber)->ArgName("ours")->Arg(0)->Arg(1);
BENCHMARK(BM_ChartJsonLines)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_BatchInTurn)
    ->ArgName("csv")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
// Arguments: the source, the jobs, CSV (1) or JSON (0).
BENCHMARK(BM_Batch)
    ->ArgNames({"precise", "jobs", "csv"})
    ->Args({kMean, 1, 0})
    ->Args({kMean, 2, 0})
    ->Args({kMean, 1, 1})
    ->Args({kMean, 2, 1})
    ->Args({kPrecise, 1, 0})
    ->Args({kPrecise, 2, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
