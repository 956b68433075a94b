#include "cmdline/cmdline.h"

#include <getopt.h>

#include <cerrno>
#include <cmath>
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
  std::fprintf(err, "%.*s: %.*s (see '%.*s --help')\n", static_cast<int>(program.size()),
               program.data(), static_cast<int>(message.size()), message.data(),
               static_cast<int>(program.size()), program.data());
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
    int index = -1;
    const int code = getopt_long(argc, argv, "+:hV", longOptions.data(), &index);
    if (code == -1) break;
    if (code == kHelpCode) {
      std::fwrite(text.help.data(), 1, text.help.size(), out);
      std::fflush(out);
      return Stop(0);
    }
    if (code == kVersionCode) {
      std::fprintf(out, "%s\n%s", VersionLine(text.program).c_str(), text.versionNote.c_str());
      std::fflush(out);
      return Stop(0);
    }
    if (code >= kFirstOptionCode) {
      const KnownOption& entry = known[static_cast<std::size_t>(code - kFirstOptionCode)];
      arguments.options.push_back({std::string(entry.name), optarg != nullptr ? optarg : ""});
      continue;
    }
    // ':' a missing value, '?' an unknown option. A short option is named by optopt (it may
    // stand inside a group such as -xy); a long one is the word just passed over.
    std::string word;
    if (optopt > 0 && optopt < kFirstOptionCode) {
      word = std::string("-") + static_cast<char>(optopt);
    } else if (optind > 0 && optind <= argc) {
      word = argv[optind - 1];
    }
    std::string what = "unknown option '" + word + "'";
    if (code == ':') {
      what = "option '" + word + "' needs a value";
    } else if (optopt >= kFirstOptionCode) {
      const KnownOption& entry = known[static_cast<std::size_t>(optopt - kFirstOptionCode)];
      what = "option '--" + std::string(entry.name) + "' takes no value";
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
  if (text.empty() || text.size() > 32) return false;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  // Hex floats, "inf" and "nan" are refused along with anything after the number.
  if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(value)) return false;
  if (value < -kMaxUtcOffset || value > kMaxUtcOffset) return false;
  for (const char c : copy) {
    if (c != '+' && c != '-' && c != '.' && (c < '0' || c > '9')) return false;
  }
  hours = value;
  return true;
}

bool TakeUtcOffset(const OptionValue& option, std::string_view program, std::FILE* err,
                   double& hours) {
  if (ParseUtcOffset(option.value, hours)) return true;
  ReportUsageError(err, program,
                   "--" + option.name + " wants hours from -14 to 14, not '" + option.value + "'");
  return false;
}

}  // namespace cmdline
