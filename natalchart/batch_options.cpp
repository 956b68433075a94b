// The batch options read and checked; see batch_options.h.
#include "natalchart/batch_options.h"

#include <array>
#include <charconv>

#include "chartbatch/batch_header.h"
#include "chartbatch/batch_run.h"
#include "cmdline/chart_options.h"

namespace natalchart {

namespace {

using chartbatch::OutputFormat;

// A word --format may take with --batch and the output kind it selects.
struct FormatWord {
  std::string_view word;
  OutputFormat format;
};
// Matched by exact comparison, so "JSON" or "Csv" is refused.
constexpr std::array<FormatWord, 2> kBatchFormats = {{
    {"json", OutputFormat::kJson},
    {"csv", OutputFormat::kCsv},
}};

// The single chart's options a batch cannot take, each given when its field is set.
struct SingleChartOption {
  std::string_view name;
  bool (*given)(const NatalOptions& options);
};
// Each test looks at a field that stays empty or unset unless its option was on the line.
// CheckBatchOptions reports only the first one found, in this order.
constexpr std::array<SingleChartOption, 7> kSingleChartOptions = {{
    {"save", [](const NatalOptions& o) { return !o.saveDir.empty(); }},
    {"place", [](const NatalOptions& o) { return !o.placeQuery.empty(); }},
    {"find-place", [](const NatalOptions& o) { return !o.findPlace.empty(); }},
    {"tz", [](const NatalOptions& o) { return !o.zoneName.empty(); }},
    {"utc-offset", [](const NatalOptions& o) { return o.zoneDifference.has_value(); }},
    {"transits", [](const NatalOptions& o) { return o.second.transits.has_value(); }},
    {"synastry", [](const NatalOptions& o) { return o.second.synastry.has_value(); }},
}};

}  // namespace

// cmdline::TakeName decides what value is accepted, and the message given here is its problem
// text.
bool TakeBatchFile(std::string_view value, NatalOptions& options, std::string& problem) {
  return cmdline::TakeName(value, options.batchFile, problem,
                           "wants a CSV file, or - for standard input");
}

// from_chars must consume the whole value and the result must lie from 1 to kMaxJobs. "4x" stops
// before the x, and "+4" and " 4" fail at once. "0" parses but is out of range, and a value too
// large for int gives result_out_of_range. All of these are refused.
bool TakeJobs(std::string_view value, NatalOptions& options, std::string& problem) {
  int jobs = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), jobs);
  if (ec != std::errc() || end != value.data() + value.size() || jobs < 1 ||
      jobs > chartbatch::kMaxJobs) {
    problem = "wants a whole number from 1 to " + std::to_string(chartbatch::kMaxJobs) + ", not '" +
              std::string(value) + "'";
    return false;
  }
  options.jobs = jobs;
  return true;
}

// Kept as given: which kinds it may name depends on --save or --batch beside it.
bool TakeFormat(std::string_view value, NatalOptions& options, std::string& /*problem*/) {
  options.format = std::string(value);
  return true;
}

bool TakeHeader(std::string_view value, NatalOptions& options, std::string& problem) {
  return cmdline::TakeName(value, options.header, problem,
                           "wants the table's column names separated by commas");
}

// Scans the two words in turn; `format` is written only on a match.
bool ReadBatchFormat(std::string_view value, OutputFormat& format, std::string& problem) {
  for (const FormatWord& kind : kBatchFormats) {
    if (kind.word != value) continue;
    format = kind.format;
    return true;
  }
  problem = "wants json or csv with --batch, not '" + std::string(value) + "'";
  return false;
}

int CheckBatchOptions(NatalOptions& options, std::string_view program, std::FILE* err) {
  // The --jobs test relies on jobs staying 0 when not given, since TakeJobs stores only 1 or more.
  const bool batch = !options.batchFile.empty();
  const std::pair<std::string_view, bool> batchOnly[] = {{"jobs", options.jobs != 0},
                                                         {"header", !options.header.empty()}};
  // These are checked before the return below, so they are refused even when --batch is absent.
  // The first one found ends the check with kExitUsage.
  for (const auto& [name, given] : batchOnly) {
    if (!given || batch) continue;
    cmdline::ReportOptionProblem(err, program, name, "needs --batch");
    return cmdline::kExitUsage;
  }
  // Without --batch, --format is left unread here for --save's own reading.
  if (!batch) return 0;
  for (const SingleChartOption& single : kSingleChartOptions) {
    if (!single.given(options)) continue;
    cmdline::ReportUsageError(err, program,
                              "--batch and --" + std::string(single.name) +
                                  " cannot be used together: each row of a batch gives its "
                                  "own place and zone, and its charts go to standard output");
    return cmdline::kExitUsage;
  }
  std::string problem;
  // When --format is absent, batchFormat keeps the value it already held.
  if (options.format && !ReadBatchFormat(*options.format, options.batchFormat, problem)) {
    cmdline::ReportOptionProblem(err, program, "format", problem);
    return cmdline::kExitUsage;
  }
  // Reading the columns here turns a bad --header into a usage error before any table is opened.
  if (!options.header.empty()) {
    const chartbatch::HeaderReading header =
        chartbatch::ReadHeader(chartbatch::SplitHeaderText(options.header));
    if (!header.problem.empty()) {
      cmdline::ReportOptionProblem(err, program, "header", header.problem);
      return cmdline::kExitUsage;
    }
  }
  return 0;
}

}  // namespace natalchart
