// A program's options as a table: each row names an option, says what follows it and how it
// is kept in the program's options record. ReadCommandLine reads the whole line against the
// table, so a program names each of its options once, in its row.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cmdline/cmdline.h"
#include "cmdline/output_folder.h"

namespace cmdline {

// What follows an option's name.
enum class OptionValueKind {
  kNone,          // nothing: a switch such as --precise
  kText,          // a value the row's take reads: --utc-offset=+3
  kOutputFolder,  // a folder for the program's files, made ready once the whole line is read
};

template <typename Options>
struct OptionRow {
  std::string_view name;  // without the leading dashes
  OptionValueKind value = OptionValueKind::kNone;
  // kNone and kText: keeps the option (its value; empty for a switch) in `options`. False for
  // a wrong value, with `problem` set to what follows the option's name in the error line
  // ("wants hours from -14 to 14, not 'x'").
  bool (*take)(std::string_view value, Options& options, std::string& problem) = nullptr;
  // kOutputFolder: where the folder is kept in `options`.
  std::string Options::*folder = nullptr;
  // Another option (its name) without which this one means nothing: --format needs --save.
  std::string_view needs = {};
};

// The command line read: the options to run with, or the status to end with at once.
template <typename Options>
struct CommandLine {
  std::optional<Options> options;  // empty: end at once with `status`
  int status = 0;
};

// A check of the options that needs the whole line (options that contradict each other, values
// looked up elsewhere): 0 to go on, else the status to end with, its one line written on `err`.
template <typename Options>
using WholeLineCheck = int (*)(Options& options, std::string_view program, std::FILE* err);

// "<program>: --<option> <problem> (see '<program> --help')" on `err`.
void ReportOptionProblem(std::FILE* err, std::string_view program, std::string_view option,
                         std::string_view problem);

// Whether an option of that name is among those given.
template <typename Options>
bool OptionGiven(const Arguments& arguments, std::span<const OptionRow<Options>> rows,
                 std::string_view name) {
  for (const OptionValue& given : arguments.options) {
    if (rows[given.known].name == name) return true;
  }
  return false;
}

// Reads argv against the table, starting from a default Options: ParseArguments, then each
// option's take in the order given, then whether each option's `needs` was given too, then
// the check of the whole line when there is one, then every output folder made ready (so a
// wrong option anywhere on the line leaves no folder behind). --help and --version end with
// status 0, a wrong option or value, an option without the one it needs or a folder that
// cannot take files with kExitUsage after one line on `err`, a failed check with its status.
template <typename Options>
CommandLine<Options> ReadCommandLine(int argc, char* const argv[], const ProgramText& text,
                                     std::span<const OptionRow<Options>> rows, std::FILE* out,
                                     std::FILE* err, WholeLineCheck<Options> check = nullptr) {
  std::vector<KnownOption> known;
  for (const OptionRow<Options>& row : rows) {
    known.push_back({row.name, row.value != OptionValueKind::kNone});
  }
  const Arguments arguments = ParseArguments(argc, argv, text, known, out, err);
  if (arguments.stop) return {std::nullopt, arguments.status};

  Options options;
  for (const OptionValue& given : arguments.options) {
    const OptionRow<Options>& row = rows[given.known];
    std::string problem;
    const bool taken = row.value == OptionValueKind::kOutputFolder
                           ? TakeFolderName(given.value, options.*row.folder, problem)
                           : row.take(given.value, options, problem);
    if (!taken) {
      ReportOptionProblem(err, text.program, row.name, problem);
      return {std::nullopt, kExitUsage};
    }
  }
  for (const OptionValue& given : arguments.options) {
    const OptionRow<Options>& row = rows[given.known];
    if (row.needs.empty() || OptionGiven(arguments, rows, row.needs)) continue;
    ReportOptionProblem(err, text.program, row.name, "needs --" + std::string(row.needs));
    return {std::nullopt, kExitUsage};
  }
  if (check != nullptr) {
    if (const int status = check(options, text.program, err); status != 0) {
      return {std::nullopt, status};
    }
  }
  for (const OptionRow<Options>& row : rows) {
    if (row.value != OptionValueKind::kOutputFolder) continue;
    if (!ReadyOutputFolder(row.name, options.*row.folder, text.program, err)) {
      return {std::nullopt, kExitUsage};
    }
  }
  return {std::move(options), 0};
}

// The class a pointer to a member belongs to.
template <typename MemberPointer>
struct MemberOwner;
template <typename Owner, typename Field>
struct MemberOwner<Field Owner::*> {
  using Type = Owner;
};

// A switch's take that sets the record's `field` to `setting`:
// SetTo<&NatalOptions::chartSource, astrocore::ChartSource::kEphemeris>.
template <auto field, auto setting>
bool SetTo(std::string_view /*value*/, typename MemberOwner<decltype(field)>::Type& options,
           std::string& /*problem*/) {
  options.*field = setting;
  return true;
}

}  // namespace cmdline
