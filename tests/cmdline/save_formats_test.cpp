// --format: a comma list of the program's own words into the kinds --save writes, a wrong
// list named on one line, and the option refused without --save before any folder is made.
#include "cmdline/save_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdline/cmdline.h"
#include "cmdline/option_table.h"
#include "support/command_line.h"
#include "support/files.h"

namespace {

// The three words these tests know; the problem text lists them in the same order.
constexpr cmdline::FormatWord kWords[] = {cmdline::kPngFormat, cmdline::kSvgFormat,
                                          cmdline::kPdfFormat};

TEST(TakeSaveFormats, KeepsExactlyTheKindsNamed) {
  const struct {
    const char* value;
    bool png, svg, pdf;
  } cases[] = {
      {"png", true, false, false},     {"svg", false, true, false},
      {"pdf,svg", false, true, true},  {"svg,png,pdf", true, true, true},
      {"pdf,pdf", false, false, true},  // a word twice is still that kind
  };
  for (const auto& c : cases) {
    // Starting with png and json set shows that a successful take replaces every flag: json ends
    // false although it is never named.
    cmdline::SaveFormats formats{.png = true, .json = true};  // taken over whole
    std::string problem;
    ASSERT_TRUE(cmdline::TakeSaveFormats(c.value, kWords, formats, problem)) << c.value;
    EXPECT_EQ(problem, "");
    EXPECT_EQ(formats.png, c.png) << c.value;
    EXPECT_EQ(formats.svg, c.svg) << c.value;
    EXPECT_EQ(formats.pdf, c.pdf) << c.value;
    EXPECT_FALSE(formats.json) << c.value;
  }
}

// A refused list leaves the default-built formats as they were, png alone. The problem has no
// option name; ReadCommandLine adds "--format " and the help tail, as the later test shows.
TEST(TakeSaveFormats, AWrongListNamesTheKnownWordsAndChangesNothing) {
  // json is a word of another program; letters are matched exactly; no empty items.
  for (const char* value : {"", "json", "PNG", "png,", ",png", "png,,svg", "png svg", "png;svg"}) {
    cmdline::SaveFormats formats;
    std::string problem;
    EXPECT_FALSE(cmdline::TakeSaveFormats(value, kWords, formats, problem)) << value;
    EXPECT_EQ(problem,
              "wants png, svg or pdf, separated by commas, not '" + std::string(value) + "'");
    EXPECT_TRUE(formats.png && !formats.svg && !formats.pdf) << value;
  }
}

struct SavingOptions {
  std::string saveDir;
  cmdline::SaveFormats formats;
};

// The format row's .needs names the save row, so --format without --save is refused; TakeFormats
// is bound to the formats member and to kWords.
constexpr cmdline::OptionRow<SavingOptions> kSavingOptions[] = {
    {.name = "save",
     .value = cmdline::OptionValueKind::kOutputFolder,
     .folder = &SavingOptions::saveDir},
    {.name = "format",
     .value = cmdline::OptionValueKind::kText,
     .take = cmdline::TakeFormats<&SavingOptions::formats, kWords>,
     .needs = "save"},
};

constexpr std::string_view kFailures[] = {cmdline::kNoWindow};
constexpr std::string_view kWrongUse[] = {cmdline::kWrongOption};
const cmdline::ProgramText kText{.program = "biorhythm",
                                 .help = "Usage: biorhythm [OPTION]...\n",
                                 .headless = {.keysExample = "27"},
                                 .exitStatus = {kFailures, kWrongUse}};

struct Read {
  cmdline::CommandLine<SavingOptions> commandLine;
  std::string err;
};

// Same reading as in the house test, but the program name is "biorhythm".
Read ReadSaving(const std::vector<std::string>& words) {
  const astrotest::ArgumentVector argv("biorhythm", words);
  astrotest::MemoryStream out;
  astrotest::MemoryStream err;
  Read read;
  read.commandLine = cmdline::ReadCommandLine<SavingOptions>(
      argv.Count(), argv.Values(), kText, kSavingOptions, out.File(), err.File());
  read.err = err.Text();
  return read;
}

// --format may come before or after --save, joined by "=" or as a separate word. With --save
// alone, formats stays png only.
TEST(FormatOption, IsReadWithSaveInEitherOrder) {
  const astrotest::TempFolder temp("astro-format");
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"--format=svg,pdf", "--save=" + temp.Path()},
        std::vector<std::string>{"--save", temp.Path(), "--format", "pdf,svg"}}) {
    const Read read = ReadSaving(words);
    ASSERT_TRUE(read.commandLine.options.has_value()) << read.err;
    EXPECT_FALSE(read.commandLine.options->formats.png);
    EXPECT_TRUE(read.commandLine.options->formats.svg);
    EXPECT_TRUE(read.commandLine.options->formats.pdf);
  }
  const Read plain = ReadSaving({"--save=" + temp.Path()});
  ASSERT_TRUE(plain.commandLine.options.has_value());
  EXPECT_TRUE(plain.commandLine.options->formats.png);
  EXPECT_FALSE(plain.commandLine.options->formats.svg || plain.commandLine.options->formats.pdf);
}

// Each wrong use is one line and status 2, and the --save folder given with it is not made.
TEST(FormatOption, AWrongListOrNoSaveIsOneLineAndNoFolder) {
  const astrotest::TempFolder temp("astro-format");
  const std::string folder = temp.Path() + "/made";
  const struct {
    std::vector<std::string> words;
    std::string line;
  } cases[] = {
      {{"--format=svg"}, "biorhythm: --format needs --save (see 'biorhythm --help')\n"},
      {{"--save=" + folder, "--format=json"},
       "biorhythm: --format wants png, svg or pdf, separated by commas, not 'json' (see "
       "'biorhythm --help')\n"},
      {{"--format=tiff", "--save=" + folder},
       "biorhythm: --format wants png, svg or pdf, separated by commas, not 'tiff' (see "
       "'biorhythm --help')\n"},
  };
  for (const auto& c : cases) {
    const Read read = ReadSaving(c.words);
    EXPECT_FALSE(read.commandLine.options.has_value()) << c.line;
    EXPECT_EQ(read.commandLine.status, cmdline::kExitUsage) << c.line;
    EXPECT_EQ(read.err, c.line);
    EXPECT_TRUE(astrotest::FolderFiles(temp.Path()).empty()) << c.line;
  }
}

}  // namespace
