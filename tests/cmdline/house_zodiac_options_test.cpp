// --houses and --sidereal read through the chart programs' option rows, their --help lines,
// and the note for a house system that fell back to Porphyry.
#include "cmdline/house_zodiac_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cmdline/chart_options.h"
#include "cmdline/help_text.h"
#include "support/command_line.h"
#include "support/memory_stream.h"

namespace {

using astrocore::Ayanamsa;
using astrocore::HouseSystem;

// The options type the two rows write into; ReadCommandLine returns it filled, and the tests read
// houses and sidereal from its houseAndZodiac member.
struct Options {
  astrocore::ChartOptions houseAndZodiac;
};

// Only these two rows are given to ReadCommandLine, so each read below goes through --houses and
// --sidereal alone.
constexpr cmdline::OptionRow<Options> kRows[] = {cmdline::kHousesOption<Options>,
                                                 cmdline::kSiderealOption<Options>};

constexpr std::string_view kFailures[] = {cmdline::kNoWindow};
constexpr std::string_view kWrongUse[] = {cmdline::kWrongOption};
// The program name here starts every error line checked below, as in "natalchart: --houses wants
// ...", and fills the "(see 'natalchart --help')" tail.
const cmdline::ProgramText kText{.program = "natalchart",
                                 .help = "Usage: natalchart [OPTION]...\n",
                                 .headless = {.keysExample = "27"},
                                 .exitStatus = {kFailures, kWrongUse}};

struct Read {
  cmdline::CommandLine<Options> commandLine;
  std::string err;
};

// argv[0] is "natalchart"; standard output is read into memory and dropped, while standard error's
// text is kept so a failed assertion can print it.
Read ReadWords(const std::vector<std::string>& words) {
  const astrotest::ArgumentVector argv("natalchart", words);
  astrotest::MemoryStream out;
  astrotest::MemoryStream err;
  Read read;
  read.commandLine = cmdline::ReadCommandLine<Options>(argv.Count(), argv.Values(), kText, kRows,
                                                       out.File(), err.File());
  read.err = err.Text();
  return read;
}

// An option left out stays nullopt, mixed case ("Whole-Sign") and one-letter codes ("R", "e") are
// taken, the value may be a separate word, and of two --sidereal the later (fagan-bradley) is
// kept. An explicit placidus gives kPlacidus, not nullopt.
TEST(HouseAndZodiacOptions, WordsAndCodesAreKeptTheLastOneWinning) {
  const struct {
    std::vector<std::string> words;
    std::optional<HouseSystem> houses;
    std::optional<Ayanamsa> sidereal;
  } cases[] = {
      {{}, std::nullopt, std::nullopt},
      {{"--houses=koch"}, HouseSystem::kKoch, std::nullopt},
      {{"--houses", "Whole-Sign"}, HouseSystem::kWholeSign, std::nullopt},
      {{"--houses=R"}, HouseSystem::kRegiomontanus, std::nullopt},
      {{"--houses=e", "--sidereal=lahiri"}, HouseSystem::kEqual, Ayanamsa::kLahiri},
      {{"--sidereal=true-citra", "--sidereal=fagan-bradley"},
       std::nullopt,
       Ayanamsa::kFaganBradley},
      {{"--houses=placidus"}, HouseSystem::kPlacidus, std::nullopt},
  };
  for (const auto& c : cases) {
    const Read read = ReadWords(c.words);
    // ASSERT rather than EXPECT, so a failed read stops before options is dereferenced.
    ASSERT_TRUE(read.commandLine.options.has_value()) << read.err;
    EXPECT_EQ(read.commandLine.options->houseAndZodiac.houses, c.houses);
    EXPECT_EQ(read.commandLine.options->houseAndZodiac.sidereal, c.sidereal);
  }
}

// An empty value ("--sidereal=") is refused like an unknown word, with '' quoted.
TEST(HouseAndZodiacOptions, AnUnknownWordIsOneLineNamingSomeWordsAndStatusTwo) {
  const struct {
    std::string word;
    std::string line;
  } cases[] = {
      {"--houses=gauquelin",
       "natalchart: --houses wants a house system such as koch, porphyry, regiomontanus, "
       "campanus, equal or whole-sign, not 'gauquelin' (see 'natalchart --help')\n"},
      {"--sidereal=tropical",
       "natalchart: --sidereal wants an ayanamsa such as lahiri, fagan-bradley, raman, "
       "krishnamurti or yukteshwar, not 'tropical' (see 'natalchart --help')\n"},
      {"--sidereal=",
       "natalchart: --sidereal wants an ayanamsa such as lahiri, fagan-bradley, "
       "raman, krishnamurti or yukteshwar, not '' (see 'natalchart --help')\n"},
  };
  for (const auto& c : cases) {
    const Read read = ReadWords({c.word});
    EXPECT_FALSE(read.commandLine.options.has_value()) << c.word;
    EXPECT_EQ(read.commandLine.status, cmdline::kExitUsage) << c.word;
    EXPECT_EQ(read.err, c.line);
  }
}

TEST(HouseAndZodiacHelp, ListsEveryWordWithinTheHelpWidth) {
  const std::string help = cmdline::HouseAndZodiacHelp();
  for (const astrocore::HouseSystemInfo& row : astrocore::kHouseSystems) {
    // Placidus is passed over: the help is only required to name it, as the default, in the first
    // line checked at the end.
    if (row.system == HouseSystem::kPlacidus) continue;
    // Each house word must appear after a space and before a comma, while each ayanamsa word need
    // only follow a space.
    EXPECT_NE(help.find(std::string(" ").append(row.word).append(",")), std::string::npos)
        << row.word;
  }
  for (const astrocore::AyanamsaInfo& row : astrocore::kAyanamsas) {
    EXPECT_NE(help.find(std::string(" ").append(row.word)), std::string::npos) << row.word;
  }
  std::istringstream lines(help);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    EXPECT_LE(line.size(), cmdline::kHelpWidth) << line;
    // The option names stand in the first column, every description in the second.
    if (!line.starts_with("  --")) {
      // A continuation line starts at index 21, under the descriptions: "  --houses=SYSTEM    " is
      // 2 + 15 + 4 = 21 characters.
      EXPECT_EQ(line.find_first_not_of(' '), 21u) << line;
    }
  }
  // At least five lines, so the lists of words wrap onto continuation lines.
  EXPECT_GT(count, 4);
  EXPECT_TRUE(help.starts_with("  --houses=SYSTEM    the house system instead of Placidus:"));
  EXPECT_EQ(help.back(), '\n');
}

// A latitude of -70.5 is written as "70.50 degrees south": the sign becomes the hemisphere word
// and the size gets two decimals.
TEST(ReportHouseFallBack, OneNoteWhenTheSystemAskedForFellBackAndNoneOtherwise) {
  astrocore::ChartRecord chart;
  chart.frame.latitude = -70.5;
  const struct {
    std::optional<HouseSystem> asked;
    HouseSystem used;
    bool fellBack;
    std::string note;
  } cases[] = {
      {HouseSystem::kKoch, HouseSystem::kPorphyry, true,
       "natalchart: note: Koch houses have no answer at latitude 70.50 degrees south; the chart "
       "uses Porphyry houses\n"},
      {HouseSystem::kKoch, HouseSystem::kKoch, false, ""},
      // The precise chart's own Placidus cusps beyond the polar circle are said in the record,
      // not in a note: a run without --houses writes what it always has.
      {std::nullopt, HouseSystem::kPorphyry, true, ""},
  };
  for (const auto& c : cases) {
    // Only the houses record changes from case to case; the same latitude is used each time. With
    // asked empty no note is written, even though fellBack is true.
    chart.houses = {.asked = c.asked, .used = c.used, .fellBack = c.fellBack};
    astrotest::MemoryStream err;
    cmdline::ReportHouseFallBack(err.File(), "natalchart", chart);
    EXPECT_EQ(err.Text(), c.note);
  }
}

}  // namespace
