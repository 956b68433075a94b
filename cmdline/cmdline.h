// The programs' command line: --help, --version and each program's own options, read with
// getopt_long. A wrong option is one line on standard error and exit status 2, before the
// program asks anything. Programs read theirs through an option table (option_table.h).
#pragma once

#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/help_text.h"

namespace cmdline {

inline constexpr int kExitUsage = 2;  // a wrong option or option value

struct KnownOption {
  std::string_view name;  // without the leading dashes
  bool takesValue = false;
};

struct ProgramText {
  std::string_view program;  // the command name, "natalchart"
  // The program's own part of --help, from the usage line to the keys in the window, ending
  // in a line end; the Environment and Exit status paragraphs follow it.
  std::string_view help;
  HeadlessHelp headless;
  ExitStatusHelp exitStatus;
  // Lines printed after the version line, made only when --version is asked for (they may
  // have to look for data files); none when null.
  std::string (*versionNote)() = nullptr;
};

// The whole --help text: the program's part, then the Environment and Exit status paragraphs,
// a blank line between them.
std::string HelpText(const ProgramText& text);

struct OptionValue {
  std::string name;
  std::string value;      // empty for an option without a value
  std::size_t known = 0;  // its place in the list of known options
};

struct Arguments {
  bool stop = false;  // --help, --version or a wrong option: end with `status` at once
  int status = 0;
  std::vector<OptionValue> options;  // the program's own options, in the order given
};

// Reads argv. --help (-h) writes HelpText to `out`, --version (-V) the version line and the
// note; an unknown option, a missing value or an argument that is no option writes one line
// to `err`. A value may follow as "--name=value" or as the next argument.
Arguments ParseArguments(int argc, char* const argv[], const ProgramText& text,
                         std::span<const KnownOption> known, std::FILE* out, std::FILE* err);

// "natalchart: <message> (see 'natalchart --help')" on one line: control characters in the
// message (from a value typed on the command line) are written as \xNN.
void ReportUsageError(std::FILE* err, std::string_view program, std::string_view message);

// "natalchart (Astrograma) 0.1.0"
std::string VersionLine(std::string_view program);

}  // namespace cmdline
