#include "cmdline/cmdline.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "support/command_line.h"

namespace {

constexpr std::array<cmdline::KnownOption, 2> kKnownOptions = {
    {{"save", true}, {"precise", false}}};

struct Parsed {
  cmdline::Arguments arguments;
  std::string out;
  std::string err;
};

Parsed Parse(const std::vector<std::string>& words) {
  const astrotest::ArgumentVector argv("natalchart", words);
  astrotest::MemoryStream out;
  astrotest::MemoryStream err;
  const cmdline::ProgramText text{"natalchart", "Usage: natalchart [OPTION]...\n",
                                  [] { return std::string("note\n"); }};
  Parsed run;
  run.arguments = cmdline::ParseArguments(argv.Count(), argv.Values(), text, kKnownOptions,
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

TEST(ParseArguments, HelpAndVersionPrintAndStopWithZero) {
  for (const char* word : {"--help", "-h", "--he"}) {
    const Parsed run = Parse({word, "--bogus"});
    EXPECT_TRUE(run.arguments.stop) << word;
    EXPECT_EQ(run.arguments.status, 0) << word;
    EXPECT_EQ(run.out, "Usage: natalchart [OPTION]...\n") << word;
    EXPECT_EQ(run.err, "") << word;
  }
  const Parsed run = Parse({"--version"});
  EXPECT_TRUE(run.arguments.stop);
  EXPECT_EQ(run.arguments.status, 0);
  EXPECT_EQ(run.out, cmdline::VersionLine("natalchart") + "\nnote\n");
  EXPECT_NE(run.out.find("(Astrograma) "), std::string::npos);
}

TEST(ParseArguments, ProgramOptionsKeepTheirValuesInOrder) {
  const Parsed run = Parse({"--precise", "--save=/tmp/x", "--save", "-5"});
  ASSERT_FALSE(run.arguments.stop);
  ASSERT_EQ(run.arguments.options.size(), 3u);
  EXPECT_EQ(run.arguments.options[0].name, "precise");
  EXPECT_EQ(run.arguments.options[0].value, "");
  EXPECT_EQ(run.arguments.options[1].value, "/tmp/x");
  EXPECT_EQ(run.arguments.options[2].value, "-5");  // a value may start with a dash
}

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

TEST(ReportUsageError, ControlCharactersOfATypedValueStayOnOneLine) {
  astrotest::MemoryStream err;
  std::optional<double> hours;
  EXPECT_FALSE(
      cmdline::TakeUtcOffset({"utc-offset", "1\n2\t\xC4\x83"}, "natalchart", err.File(), hours));
  EXPECT_FALSE(hours.has_value());
  // Letters of other alphabets (a folder named in Romanian) are kept as they are.
  EXPECT_EQ(err.Text(),
            "natalchart: --utc-offset wants hours from -14 to 14, not '1\\x0A2\\x09\xC4\x83' "
            "(see 'natalchart --help')\n");
}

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

}  // namespace
