/*
 * Checks the command-line layer the chart programs share, each test feeding words through an
 * ArgumentVector and reading standard output and error back from memory streams. ParseArguments
 * splits the words into known options in order, or stops with a status after printing help, the
 * version or one error line. ReadCommandLine passes each value through an OptionRow table into a
 * ChartOptions record, and leaves the record empty when it stops. ParseUtcOffset and the closing
 * help paragraphs are checked on their own, and kText gives both readers the program name, help
 * and exit-status reasons.
 */
#include "cmdline/cmdline.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/option_table.h"
#include "cmdline/zone_option.h"
#include "support/command_line.h"

namespace {

// Each entry is a name and whether it takes a value. The index of an entry is what an option's
// known field holds, 0 for save.
constexpr std::array<cmdline::KnownOption, 2> kKnownOptions = {
    {{"save", true}, {"precise", false}}};

// The two lists give the status 1 and status 2 reasons of the --help paragraph, in that order.
constexpr std::string_view kFailures[] = {cmdline::kNoWindow};
constexpr std::string_view kWrongUse[] = {cmdline::kWrongOption};

// headless feeds the environment paragraph, and versionNote's text follows the version line after
// a blank line.
const cmdline::ProgramText kText{.program = "natalchart",
                                 .help = "Usage: natalchart [OPTION]...\n",
                                 .headless = {.keysExample = "27"},
                                 .exitStatus = {kFailures, kWrongUse},
                                 .versionNote = [] { return std::string("note\n"); }};

struct Parsed {
  cmdline::Arguments arguments;
  std::string out;
  std::string err;
};

// Runs ParseArguments over the words that follow the program name and keeps the text of both
// streams.
Parsed Parse(const std::vector<std::string>& words) {
  const astrotest::ArgumentVector argv("natalchart", words);
  astrotest::MemoryStream out;
  astrotest::MemoryStream err;
  Parsed run;
  run.arguments = cmdline::ParseArguments(argv.Count(), argv.Values(), kText, kKnownOptions,
                                          out.File(), err.File());
  run.out = out.Text();
  run.err = err.Text();
  return run;
}

TEST(ParseArguments, NoWordsRunsWithNoOptions) {
  const Parsed run = Parse({});
  EXPECT_FALSE(run.arguments.stop);
  EXPECT_TRUE(run.arguments.options.empty());
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

// Help wins over anything after it, even an unknown word, and answers to -h and to the
// abbreviation --he. The closing paragraphs follow the usage after a blank line.
TEST(ParseArguments, HelpAndVersionPrintAndStopWithZero) {
  for (const char* word : {"--help", "-h", "--he"}) {
    const Parsed run = Parse({word, "--bogus"});
    EXPECT_TRUE(run.arguments.stop) << word;
    EXPECT_EQ(run.arguments.status, 0) << word;
    EXPECT_EQ(run.out, cmdline::HelpText(kText)) << word;
    EXPECT_TRUE(run.out.starts_with("Usage: natalchart [OPTION]...\n\nEnvironment:\n")) << word;
    EXPECT_EQ(run.err, "") << word;
  }
  const Parsed run = Parse({"--version"});
  EXPECT_TRUE(run.arguments.stop);
  EXPECT_EQ(run.arguments.status, 0);
  EXPECT_EQ(run.out, cmdline::VersionLine("natalchart") + "\nnote\n");
  EXPECT_NE(run.out.find("(Astrograma) "), std::string::npos);
}

// Options keep the order they were typed in. A value comes after '=' or from the next word, even
// one that starts with a dash, and known is the index in kKnownOptions.
TEST(ParseArguments, ProgramOptionsKeepTheirValuesInOrder) {
  const Parsed run = Parse({"--precise", "--save=/tmp/x", "--save", "-5"});
  ASSERT_FALSE(run.arguments.stop);
  ASSERT_EQ(run.arguments.options.size(), 3u);
  EXPECT_EQ(run.arguments.options[0].name, "precise");
  EXPECT_EQ(run.arguments.options[0].value, "");
  EXPECT_EQ(run.arguments.options[1].value, "/tmp/x");
  EXPECT_EQ(run.arguments.options[1].known, 0u);
  EXPECT_EQ(run.arguments.options[2].value, "-5");  // a value may start with a dash
}

// Every case stops, and an empty line marks a case whose output is not compared. -hx stops with
// help because h is read first. An unknown letter is named by its first byte alone, escaped.
TEST(ParseArguments, WrongWordsGiveOneLineAndStatusTwo) {
  const struct {
    std::vector<std::string> words;
    std::string line;
  } cases[] = {
      {{"--bogus"}, "natalchart: unknown option '--bogus' (see 'natalchart --help')\n"},
      {{"-x"}, "natalchart: unknown option '-x' (see 'natalchart --help')\n"},
      {{"-hx"}, ""},  // help comes first and wins
      {{"--save"}, "natalchart: option '--save' needs a value (see 'natalchart --help')\n"},
      {{"--precise=yes"},
       "natalchart: option '--precise' takes no value (see 'natalchart --help')\n"},
      {{"--help=1"}, "natalchart: option '--help' takes no value (see 'natalchart --help')\n"},
      {{"--version=x"},
       "natalchart: option '--version' takes no value (see 'natalchart --help')\n"},
      // The first byte of a letter that is no option, not the word before it.
      {{"--precise", "-\xC3\xA9"},
       "natalchart: unknown option '-\\xC3' (see 'natalchart --help')\n"},
      {{"chart.txt"}, "natalchart: unexpected argument 'chart.txt' (see 'natalchart --help')\n"},
  };
  for (const auto& c : cases) {
    const Parsed run = Parse(c.words);
    EXPECT_TRUE(run.arguments.stop) << c.words.back();
    if (c.line.empty()) continue;
    EXPECT_EQ(run.arguments.status, cmdline::kExitUsage) << c.words.back();
    EXPECT_EQ(run.err, c.line);
    EXPECT_EQ(run.out, "");
  }
}

// A record with one option of each kind, read through its table.
struct ChartOptions {
  bool precise = false;
  std::optional<double> zoneDifference;
  std::string saveDir;
};

// SetTo stores a fixed value, and TakeZone parses the text into the optional. A folder row names
// the member to fill instead of giving a take function.
constexpr cmdline::OptionRow<ChartOptions> kChartOptions[] = {
    {.name = "precise", .take = cmdline::SetTo<&ChartOptions::precise, true>},
    {.name = "utc-offset",
     .value = cmdline::OptionValueKind::kText,
     .take = cmdline::TakeZone<&ChartOptions::zoneDifference>},
    {.name = "save",
     .value = cmdline::OptionValueKind::kOutputFolder,
     .folder = &ChartOptions::saveDir},
};

struct Read {
  cmdline::CommandLine<ChartOptions> commandLine;
  std::string out;
  std::string err;
};

// Works like Parse, but reads through the kChartOptions table into a ChartOptions record.
Read ReadChartOptions(const std::vector<std::string>& words) {
  const astrotest::ArgumentVector argv("natalchart", words);
  astrotest::MemoryStream out;
  astrotest::MemoryStream err;
  Read read;
  read.commandLine = cmdline::ReadCommandLine<ChartOptions>(argv.Count(), argv.Values(), kText,
                                                            kChartOptions, out.File(), err.File());
  read.out = out.Text();
  read.err = err.Text();
  return read;
}

// The record holds the zone the charts take: the hours added to local time, the opposite
// sign of the hours east of Greenwich typed.
TEST(ReadCommandLine, KeepsEachOptionInTheRecordTheLastOneGivenWinning) {
  // Traced: --utc-offset=+3 stores -3, and 5.5 followed by -14 leaves 14 because the last one
  // wins. saveDir stays empty when --save is absent.
  const struct {
    std::vector<std::string> words;
    bool precise;
    std::optional<double> zoneDifference;
  } cases[] = {
      {{}, false, std::nullopt},
      {{"--precise"}, true, std::nullopt},
      {{"--utc-offset=+3"}, false, -3},
      {{"--utc-offset", "-5", "--precise"}, true, 5},
      {{"--utc-offset=5.5", "--utc-offset=-14"}, false, 14},
  };
  for (const auto& c : cases) {
    const Read read = ReadChartOptions(c.words);
    ASSERT_TRUE(read.commandLine.options.has_value()) << read.err;
    EXPECT_EQ(read.out, "");
    EXPECT_EQ(read.err, "");
    EXPECT_EQ(read.commandLine.options->precise, c.precise);
    EXPECT_EQ(read.commandLine.options->zoneDifference, c.zoneDifference);
    EXPECT_EQ(read.commandLine.options->saveDir, "");
  }
}

// A stop yields no record, even after --precise was read. Help gives status 0 and a wrong word
// gives kExitUsage.
TEST(ReadCommandLine, HelpAndAWrongWordEndWithTheirStatusAndNoOptions) {
  const Read help = ReadChartOptions({"--precise", "--help"});
  EXPECT_FALSE(help.commandLine.options.has_value());
  EXPECT_EQ(help.commandLine.status, 0);
  EXPECT_EQ(help.out, cmdline::HelpText(kText));
  const Read read = ReadChartOptions({"--precise", "--bogus"});
  EXPECT_FALSE(read.commandLine.options.has_value());
  EXPECT_EQ(read.commandLine.status, cmdline::kExitUsage);
  EXPECT_EQ(read.out, "");
  EXPECT_EQ(read.err, "natalchart: unknown option '--bogus' (see 'natalchart --help')\n");
}

// Values are checked as they are read: 15 lies past the range, and an empty --save names no
// folder.
TEST(ReadCommandLine, AWrongValueIsOneLineNamingTheOption) {
  const struct {
    std::string word;
    std::string line;
  } cases[] = {
      {"--utc-offset=15",
       "natalchart: --utc-offset wants hours from -14 to 14, not '15' (see 'natalchart --help')\n"},
      {"--save=", "natalchart: --save wants a folder (see 'natalchart --help')\n"},
  };
  for (const auto& c : cases) {
    const Read read = ReadChartOptions({c.word});
    EXPECT_FALSE(read.commandLine.options.has_value()) << c.word;
    EXPECT_EQ(read.commandLine.status, cmdline::kExitUsage) << c.word;
    EXPECT_EQ(read.err, c.line);
  }
}

// Newline and tab are written as \x0A and \x09 so the report stays on one line, while the two-byte
// letter ă passes through unchanged.
TEST(ReportUsageError, ControlCharactersOfATypedValueStayOnOneLine) {
  const Read read = ReadChartOptions({"--utc-offset=1\n2\t\xC4\x83"});
  EXPECT_FALSE(read.commandLine.options.has_value());
  // Letters of other alphabets (a folder named in Romanian) are kept as they are.
  EXPECT_EQ(read.err,
            "natalchart: --utc-offset wants hours from -14 to 14, not '1\\x0A2\\x09\xC4\x83' "
            "(see 'natalchart --help')\n");
}

// Only plain decimal text with an optional sign is accepted: hex, an exponent, nan, inf, a leading
// space or a doubled sign all fail. ±14 are inclusive bounds, so 14.01 and -14.5 fail.
TEST(ParseUtcOffset, AcceptsSignedDecimalHoursWithinTheZones) {
  const struct {
    const char* text;
    bool ok;
    double hours;
  } cases[] = {
      {"+3", true, 3},     {"-5", true, -5},    {"5.5", true, 5.5}, {"0", true, 0},
      {"-14", true, -14},  {"", false, 0},      {"3h", false, 0},   {"nan", false, 0},
      {"inf", false, 0},   {"0x10", false, 0},  {"1e3", false, 0},  {" 3", false, 0},
      {"1e999", false, 0}, {"--3", false, 0},   {"14", true, 14},   {"+14.0", true, 14},
      {"14.01", false, 0}, {"-14.5", false, 0}, {"100", false, 0},
  };
  for (const auto& c : cases) {
    double hours = 0;
    EXPECT_EQ(cmdline::ParseUtcOffset(c.text, hours), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(hours, c.hours) << c.text;
    }
  }
}

// The closing paragraphs of --help: the settings in a column, the reasons of each status
// listed with a comma before "or", and the lines filled up to the margin, past which only a
// line's last comma, semicolon or full stop may stand.
TEST(HelpText, ClosingParagraphsFromTheProgramsWords) {
  // keysExample and keysNote fill the keys line, and the settings line up in one column.
  EXPECT_EQ(
      cmdline::EnvironmentParagraph({.keysExample = "0,75,27", .keysNote = "arrows"}),
      "Environment:\n"
      "  WINGRAPH_DRIVER=headless   run without a window\n"
      "  WINGRAPH_KEYS=0,75,27      the keys of a headless run (decimal codes; arrows)\n"
      "  WINGRAPH_SNAPSHOTS=DIR     a headless run writes each screen it waits on as a PNG\n");

  const std::string_view one[] = {"a"};
  const std::string_view two[] = {"a", "b"};
  const std::string_view three[] = {"a", "b", "c"};
  // A comma comes before "or" even with only two reasons, and a single reason stands alone.
  EXPECT_EQ(cmdline::ExitStatusParagraph({one, two}), "Exit status: 0 done; 1 a; 2 a, or b.\n");
  EXPECT_EQ(cmdline::ExitStatusParagraph({three, one}),
            "Exit status: 0 done; 1 a, b, or c; 2 a.\n");

  // "Exit status: 0 done; 1 " takes 23 columns: a reason of 65 letters reaches the margin
  // (88) with its semicolon hanging past it; one letter more goes to the next line.
  const struct {
    std::size_t letters;
    std::string paragraph;
  } cases[] = {
      {65, "Exit status: 0 done; 1 " + std::string(65, 'x') + ";\n2 a.\n"},
      {66, "Exit status: 0 done; 1\n" + std::string(66, 'x') + "; 2 a.\n"},
  };
  // With 66 letters the reason would end at column 89, so the break falls after "1". With 65 the
  // break falls before "2 a." instead.
  for (const auto& c : cases) {
    const std::string reason(c.letters, 'x');
    const std::string_view failures[] = {reason};
    EXPECT_EQ(cmdline::ExitStatusParagraph({failures, one}), c.paragraph) << c.letters;
  }
}

}  // namespace
