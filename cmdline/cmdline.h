// The programs' command line: --help, --version and each program's own options, read with
// getopt_long. A wrong option is one line on standard error and exit status 2, before the
// program asks anything.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cmdline {

inline constexpr int kExitUsage = 2;  // a wrong option or option value

struct KnownOption {
  std::string_view name;  // without the leading dashes
  bool takesValue = false;
};

struct ProgramText {
  std::string_view program;  // the command name, "natalchart"
  std::string_view help;     // the whole --help text, ending in a line end
  // Lines printed after the version line, made only when --version is asked for (they may
  // have to look for data files); none when null.
  std::string (*versionNote)() = nullptr;
};

struct OptionValue {
  std::string name;
  std::string value;  // empty for an option without a value
};

struct Arguments {
  bool stop = false;  // --help, --version or a wrong option: end with `status` at once
  int status = 0;
  std::vector<OptionValue> options;  // the program's own options, in the order given
};

// Reads argv. --help (-h) writes the help text to `out`, --version (-V) the version line
// and the note; an unknown option, a missing value or an argument that is no option
// writes one line to `err`. A value may follow as "--name=value" or as the next argument.
Arguments ParseArguments(int argc, char* const argv[], const ProgramText& text,
                         std::span<const KnownOption> known, std::FILE* out, std::FILE* err);

// ParseArguments, then `take` for each of the program's own options in the order given;
// `take` returns false for a wrong value after saying so on `err` (ReportUsageError).
// True: run the program. False: end at once with `status` (0 after --help or --version, 2
// after a wrong option or value).
bool ReadOptions(int argc, char* const argv[], const ProgramText& text,
                 std::span<const KnownOption> known,
                 const std::function<bool(const OptionValue&)>& take, int& status, std::FILE* out,
                 std::FILE* err);

// "natalchart: <message> (see 'natalchart --help')" on one line: control characters in the
// message (from a value typed on the command line) are written as \xNN.
void ReportUsageError(std::FILE* err, std::string_view program, std::string_view message);

// "natalchart (Astrograma) 0.1.0"
std::string VersionLine(std::string_view program);

inline constexpr double kMaxUtcOffset = 14;  // the zones in use run from -12 to +14

// Hours east of Greenwich such as "+3", "-5" or "5.5": the whole text a plain decimal
// number from -14 to 14.
bool ParseUtcOffset(std::string_view text, double& hours);
// ParseUtcOffset of an option's value, kept in `hours`; a wrong value is one line on `err`
// through ReportUsageError, and false.
bool TakeUtcOffset(const OptionValue& option, std::string_view program, std::FILE* err,
                   std::optional<double>& hours);

}  // namespace cmdline
