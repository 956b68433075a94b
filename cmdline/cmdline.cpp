// Reading the command line with getopt_long: --help, --version and each program's options,
// a wrong option reported on one line with status 2, and the --utc-offset value.
#include "cmdline/cmdline.h"

#include <getopt.h>

#include "cmdline/option_table.h"
#include "textcore/escaped_bytes.h"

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
  const std::string line = textcore::EscapeBytes(message, textcore::KeptBytes::kAllButControls);
  std::fprintf(err, "%.*s: %s (see '%.*s --help')\n", static_cast<int>(program.size()),
               program.data(), line.c_str(), static_cast<int>(program.size()), program.data());
  std::fflush(err);
}

void ReportOptionProblem(std::FILE* err, std::string_view program, std::string_view option,
                         std::string_view problem) {
  ReportUsageError(err, program, "--" + std::string(option) + " " + std::string(problem));
}

std::string HelpText(const ProgramText& text) {
  return std::string(text.help) + "\n" + EnvironmentParagraph(text.headless) + "\n" +
         ExitStatusParagraph(text.exitStatus);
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
      const std::string help = HelpText(text);
      std::fwrite(help.data(), 1, help.size(), out);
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
      const auto index = static_cast<std::size_t>(code - kFirstOptionCode);
      arguments.options.push_back(
          {std::string(known[index].name), optarg != nullptr ? optarg : "", index});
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
        word = "-" + textcore::EscapedByte(static_cast<unsigned char>(optopt & 0xFF));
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

}  // namespace cmdline
