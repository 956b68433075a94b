// Reading the command line with getopt_long: --help, --version and each program's options,
// a wrong option reported on one line with status 2, and the --utc-offset value.
#include "cmdline/cmdline.h"

#include <getopt.h>

#include <cstdlib>

namespace cmdline {

namespace {

constexpr int kHelpCode = 'h';
constexpr int kVersionCode = 'V';
constexpr int kFirstOptionCode = 256;  // getopt gives known option i the value kFirstOptionCode + i

std::vector<option> LongOptions(std::span<const KnownOption> known,
                                std::vector<std::string>& names) {
  names.clear();
  for (const KnownOption& entry : known) names.emplace_back(entry.name);
  std::vector<option> longOptions;
  longOptions.push_back({"help", no_argument, nullptr, kHelpCode});
  longOptions.push_back({"version", no_argument, nullptr, kVersionCode});
  for (std::size_t i = 0; i < known.size(); ++i) {
    longOptions.push_back({names[i].c_str(), known[i].takesValue ? required_argument : no_argument,
                           nullptr, kFirstOptionCode + static_cast<int>(i)});
  }
  longOptions.push_back({nullptr, 0, nullptr, 0});
  return longOptions;
}

Arguments Stop(int status) {
  Arguments arguments;
  arguments.stop = true;
  arguments.status = status;
  return arguments;
}

}  // namespace

void ReportUsageError(std::FILE* err, std::string_view program, std::string_view message) {
  std::string line;
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      line += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      line += escaped;
    }
  }
  std::fprintf(err, "%.*s: %s (see '%.*s --help')\n", static_cast<int>(program.size()),
               program.data(), line.c_str(), static_cast<int>(program.size()), program.data());
  std::fflush(err);
}

std::string VersionLine(std::string_view program) {
  return std::string(program) + " (Astrograma) " + ASTRO_VERSION;
}

Arguments ParseArguments(int argc, char* const argv[], const ProgramText& text,
                         std::span<const KnownOption> known, std::FILE* out, std::FILE* err) {
  std::vector<std::string> names;
  const std::vector<option> longOptions = LongOptions(known, names);
  Arguments arguments;
  // getopt keeps its place in globals: start afresh, quietly, so every message is ours.
  optind = 0;
  opterr = 0;
  for (;;) {
    const int code = getopt_long(argc, argv, "+:hV", longOptions.data(), nullptr);
    if (code == -1) break;
    if (code == kHelpCode) {
      std::fwrite(text.help.data(), 1, text.help.size(), out);
      std::fflush(out);
      return Stop(0);
    }
    if (code == kVersionCode) {
      const std::string note = text.versionNote != nullptr ? text.versionNote() : "";
      std::fprintf(out, "%s\n%s", VersionLine(text.program).c_str(), note.c_str());
      std::fflush(out);
      return Stop(0);
    }
    if (code >= kFirstOptionCode) {
      const KnownOption& entry = known[static_cast<std::size_t>(code - kFirstOptionCode)];
      arguments.options.push_back({std::string(entry.name), optarg != nullptr ? optarg : ""});
      continue;
    }
    // ':' a missing value; '?' an unknown option, or a value given to a long option that
    // takes none, which comes back with its own code in optopt.
    std::string what;
    if (code == '?' && optopt >= kFirstOptionCode) {
      const KnownOption& entry = known[static_cast<std::size_t>(optopt - kFirstOptionCode)];
      what = "option '--" + std::string(entry.name) + "' takes no value";
    } else if (code == '?' && (optopt == kHelpCode || optopt == kVersionCode)) {
      what = std::string("option '--") + (optopt == kHelpCode ? "help" : "version") +
             "' takes no value";
    } else {
      // An unknown short option is named by optopt (it may stand inside a group such as
      // -xy; a byte above 0x7F comes back negative and is shown as \xNN, since it is only
      // part of a letter); a long one is the word just passed over.
      std::string word;
      if (optopt > 0x20 && optopt < 0x7F) {
        word = std::string("-") + static_cast<char>(optopt);
      } else if (optopt != 0 && optopt < kFirstOptionCode) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "-\\x%02X", optopt & 0xFF);
        word = escaped;
      } else if (optind > 0 && optind <= argc) {
        word = argv[optind - 1];
      }
      what = code == ':' ? "option '" + word + "' needs a value" : "unknown option '" + word + "'";
    }
    ReportUsageError(err, text.program, what);
    return Stop(kExitUsage);
  }
  if (optind < argc) {
    ReportUsageError(err, text.program, std::string("unexpected argument '") + argv[optind] + "'");
    return Stop(kExitUsage);
  }
  return arguments;
}

bool ReadOptions(int argc, char* const argv[], const ProgramText& text,
                 std::span<const KnownOption> known,
                 const std::function<bool(const OptionValue&)>& take, int& status, std::FILE* out,
                 std::FILE* err) {
  const Arguments arguments = ParseArguments(argc, argv, text, known, out, err);
  if (arguments.stop) {
    status = arguments.status;
    return false;
  }
  for (const OptionValue& option : arguments.options) {
    if (!take(option)) {
      status = kExitUsage;
      return false;
    }
  }
  return true;
}

bool ParseUtcOffset(std::string_view text, double& hours) {
  // Signs, digits and points only: no exponent, hex, "inf" or "nan", and 32 characters
  // cannot reach an overflow.
  if (text.empty() || text.size() > 32) return false;
  for (const char c : text) {
    if (c != '+' && c != '-' && c != '.' && (c < '0' || c > '9')) return false;
  }
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  if (value < -kMaxUtcOffset || value > kMaxUtcOffset) return false;
  hours = value;
  return true;
}

bool TakeUtcOffset(const OptionValue& option, std::string_view program, std::FILE* err,
                   std::optional<double>& hours) {
  double value = 0;
  if (ParseUtcOffset(option.value, value)) {
    hours = value;
    return true;
  }
  ReportUsageError(err, program,
                   "--" + option.name + " wants hours from -14 to 14, not '" + option.value + "'");
  return false;
}

}  // namespace cmdline
