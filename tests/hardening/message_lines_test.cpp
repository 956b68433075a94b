// Whatever a setting or an option holds, a problem with it is one line on standard error:
// terminal escapes, line ends and bidirectional controls written as \xNN, a long value cut,
// thousands of bad tokens named in one line. And a snapshot folder is made when missing,
// while a snapshot that cannot be written ends the run with status 1.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/example_1980.h"
#include "support/files.h"
#include "support/run_program.h"

namespace {

struct Program {
  const char* name;
  const char* exe;
  const char* answers;
};

const Program kPrograms[] = {
    {"natalchart", ASTRO_NATALCHART_EXE, astrotest::kNatalAnswers1980},
    {"chartanim", ASTRO_CHARTANIM_EXE, astrotest::kAnimAnswers1980},
    {"biorhythm", ASTRO_BIORHYTHM_EXE, "Ana\n1980\n3\n15\n2024\n1\n1\n"},
    {"planetarium", ASTRO_PLANETARIUM_EXE, ""},
};

// The longest line a problem may take: the cut value and the words around it, escaped.
constexpr std::size_t kLongestLine = 1200;

// No byte that a terminal would obey rather than show: controls and the UTF-8 forms of the
// bidirectional controls.
bool HidesNothing(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\n') || byte == 0x7F) return false;
  }
  return text.find("\xE2\x80\xAE") == std::string::npos &&
         text.find("\xE2\x81\xA6") == std::string::npos;
}

void ExpectOneShownLine(const std::string& err) {
  ASSERT_FALSE(err.empty());
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
  EXPECT_LT(err.size(), kLongestLine);
  EXPECT_TRUE(HidesNothing(err)) << err;
}

// A value of the environment or the command line may hold up to 128 KiB.
constexpr std::size_t kHugeValue = 130000;

std::string ThirtyThousandBadTokens() {
  std::string keys;
  for (int i = 0; i < 30000; ++i) keys += "\x1B[J,";
  return keys + "27";
}

TEST(SettingLines, EachBadSettingIsOneEscapedLine) {
  const struct {
    const char* what;
    std::string driver;
    std::string keys;
    std::string linePrefix;  // after the program's name or "wingraph: "
    int status;
  } cases[] = {
      {"bad keys", "headless", "a,b,c,d", "wingraph: WINGRAPH_KEYS: ignoring \"a\", \"b\"", 0},
      {"escapes in keys", "headless",
       "\x1B]0;title\x07,\xE2\x80\xAE"
       "27",
       "wingraph: WINGRAPH_KEYS: ignoring \"\\x1B]0;title\\x07\"", 0},
      {"30,000 bad tokens", "headless", ThirtyThousandBadTokens(),
       "wingraph: WINGRAPH_KEYS: ignoring \"\\x1B[J\"", 0},
      {"a line end in the driver", "headless\nwindow", "27",
       ": cannot open the graphics window (unknown WINGRAPH_DRIVER \"headless\\x0Awindow\"", 1},
      {"a long driver name", std::string(kHugeValue, 'w'), "27",
       ": cannot open the graphics window (unknown WINGRAPH_DRIVER \"www", 1},
  };
  for (const Program& program : kPrograms) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(program.name) + ", " + c.what);
      const astrotest::ProgramRun run = astrotest::RunProgram(
          {.command = {program.exe}, .input = program.answers, .driver = c.driver, .keys = c.keys});
      EXPECT_EQ(run.status, c.status);
      ExpectOneShownLine(run.err);
      const std::string prefix =
          c.linePrefix.starts_with(":") ? program.name + c.linePrefix : c.linePrefix;
      EXPECT_TRUE(run.err.starts_with(prefix)) << run.err;
    }
  }
}

TEST(OptionLines, LongAndBidirectionalValuesAreCutAndEscaped) {
  const std::string huge(kHugeValue, '9');
  const struct {
    const char* exe;
    std::string word;
    std::string shown;  // a part of the line
  } cases[] = {
      {ASTRO_NATALCHART_EXE, "--utc-offset=" + huge, "not '999"},
      {ASTRO_CHARTANIM_EXE, "--" + huge, "unknown option '--999"},
      {ASTRO_PLANETARIUM_EXE,
       "--birth-date=2024-01-01\xE2\x80\xAE"
       "10-10-4202",
       "'2024-01-01\\xE2\\x80\\xAE10-10-4202'"},
      {ASTRO_BIORHYTHM_EXE,
       "\xE2\x81\xA6"
       "evil",
       "unexpected argument '\\xE2\\x81\\xA6evil'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const astrotest::ProgramRun run = astrotest::RunProgram({.command = {c.exe, c.word}});
    EXPECT_EQ(run.status, 2);
    ExpectOneShownLine(run.err);
    EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err;
  }
}

TEST(SnapshotFolder, AMissingFolderIsMadeAndOneThatCannotBeIsStatusOne) {
  astrotest::TempFolder temp("snapshot-folder-test");
  const std::string blocker = temp.Path() + "/a-file";
  std::ofstream(blocker) << "not a folder";
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    const std::string made = temp.Path() + "/" + program.name + "/shots";
    const astrotest::ProgramRun fine =
        astrotest::RunProgram({.command = {program.exe},
                               .input = program.answers,
                               .keys = "32,32,32,32,27",
                               .environment = {"WINGRAPH_SNAPSHOTS=" + made}});
    EXPECT_EQ(fine.status, 0) << fine.err;
    EXPECT_EQ(fine.err, "");
    EXPECT_FALSE(astrotest::FolderFiles(made).empty());

    const std::string refused = blocker + "/shots";
    const astrotest::ProgramRun failed =
        astrotest::RunProgram({.command = {program.exe},
                               .input = program.answers,
                               .keys = "32,32,32,32,27",
                               .environment = {"WINGRAPH_SNAPSHOTS=" + refused}});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "wingraph: cannot write " + refused + "/screen-001.png\n");
  }
}

}  // namespace
