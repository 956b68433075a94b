// natalchart's batch options: --batch, --jobs, --format's kinds for a batch and --header as
// rows of its option table, and their check against one another and against the options of
// a single chart.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "chartbatch/batch_output.h"
#include "cmdline/option_table.h"
#include "natalchart/options.h"

namespace natalchart {

// --batch's value that reads the table from standard input.
inline constexpr std::string_view kStandardInput = "-";

// The kinds --format names for a batch, json or csv, into `format`; false with `problem`
// saying what it wants.
bool ReadBatchFormat(std::string_view value, chartbatch::OutputFormat& format,
                     std::string& problem);

// The rows' takes: the table's file; the number of jobs, 1 to chartbatch::kMaxJobs; --format
// and --header as given, read once the options beside them are known (--format serves
// --save too).
bool TakeBatchFile(std::string_view value, NatalOptions& options, std::string& problem);
bool TakeJobs(std::string_view value, NatalOptions& options, std::string& problem);
bool TakeFormat(std::string_view value, NatalOptions& options, std::string& problem);
bool TakeHeader(std::string_view value, NatalOptions& options, std::string& problem);

// The option table's rows.
inline constexpr cmdline::OptionRow<NatalOptions> kBatchOption{
    .name = "batch", .value = cmdline::OptionValueKind::kText, .take = TakeBatchFile};
inline constexpr cmdline::OptionRow<NatalOptions> kJobsOption{
    .name = "jobs", .value = cmdline::OptionValueKind::kText, .take = TakeJobs};
inline constexpr cmdline::OptionRow<NatalOptions> kFormatOption{
    .name = "format", .value = cmdline::OptionValueKind::kText, .take = TakeFormat};
inline constexpr cmdline::OptionRow<NatalOptions> kHeaderOption{
    .name = "header", .value = cmdline::OptionValueKind::kText, .take = TakeHeader};

// Once the whole line is read: --jobs and --header only with --batch, --batch without the
// options that give a single chart's place, zone or files; with --batch, --format's kind
// (json or csv) and --header's columns read. 0 to go on, else the status to end with, its
// line on `err`.
int CheckBatchOptions(NatalOptions& options, std::string_view program, std::FILE* err);

}  // namespace natalchart
