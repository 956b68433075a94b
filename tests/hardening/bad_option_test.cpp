// The chart programs against a bad zone or place on the command line, and the saving programs
// against a bad --format: one line on standard error and status 2 before the first question
// (1 when the atlas cannot be read), so a script learns of it before typing anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/example_1980.h"
#include "support/files.h"
#include "support/run_program.h"

namespace {

// A program with answers that would run it to its end.
struct Program {
  // The command name that every error line is expected to begin with, followed by ": ".
  const char* name;
  const char* exe;
  // Answers that would carry the program to its end, fed even where the command line should be
  // refused, so a program that ignored the bad option would ask questions and the empty-output
  // check would catch it.
  const char* answers;
};
// Both chart programs, natalchart first.
const Program kChartPrograms[] = {
    {"natalchart", ASTRO_NATALCHART_EXE, astrotest::kNatalAnswers1980},
    {"chartanim", ASTRO_CHARTANIM_EXE, astrotest::kAnimAnswers1980},
};
// Not a chart program, so only the --format cases use it; seven lines: a name, the birth year,
// month and day, then the current year, month and day.
const Program kBiorhythm = {"biorhythm", ASTRO_BIORHYTHM_EXE, "Ana\n1980\n3\n15\n2024\n1\n1\n"};

TEST(BadUtcOffset, RefusedWithOneLineAndStatusTwoBeforeAnyQuestion) {
  // Out-of-range hours, non-numbers, an empty value, a missing value, and a value given as its own
  // word after another option, which the trace shows as "100".
  const std::vector<std::vector<std::string>> arguments = {
      {"--utc-offset=15"},  {"--utc-offset=-14.5"},
      {"--utc-offset=abc"}, {"--utc-offset="},
      {"--utc-offset"},     {"--utc-offset=+3h"},
      {"--utc-offset=nan"}, {"--precise", "--utc-offset", "100"},
  };
  for (const Program& program : kChartPrograms) {
    for (const std::vector<std::string>& words : arguments) {
      std::vector<std::string> command = {program.exe};
      command.insert(command.end(), words.begin(), words.end());
      SCOPED_TRACE(std::string(program.name) + " " + words.back());
      // Snapshots are requested so the last check can see that no window frame was ever drawn.
      const astrotest::ProgramRun run = astrotest::RunProgram(
          {.command = command, .input = program.answers, .keys = "32,32,32,32", .snapshots = true});
      EXPECT_TRUE(run.exited);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "") << "no question asked";
      EXPECT_TRUE(run.err.starts_with(std::string(program.name) + ": ")) << run.err;
      // Stops the test on an empty error: with size() 0, size() - 1 wraps to the same value as
      // npos, and the one-line check below would pass on nothing.
      ASSERT_FALSE(run.err.empty());
      // One line means the first newline is the last byte; "natalchart: x\n" has 14 bytes and its
      // newline at 13.
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
      EXPECT_NE(run.err.find("--utc-offset"), std::string::npos) << run.err;
      EXPECT_TRUE(run.snapshots.empty()) << "no window";
    }
  }
}

TEST(BadZoneOrPlace, RefusedWithOneLineBeforeAnyQuestion) {
  const struct {
    std::vector<std::string> words;
    std::vector<std::string> environment;
    // 2 for a bad word on the command line, 1 when the atlas named by ASTROGRAMA_ATLAS is missing
    // or is not an atlas.
    int status;
    const char* named;  // what the line names
  } cases[] = {
      {{"--tz=Europe/Bucuresti"}, {}, 2, "--tz"},
      {{"--tz="}, {}, 2, "--tz"},
      {{"--tz=auto", "--utc-offset=+3"}, {}, 2, "--utc-offset"},
      {{"--utc-offset=+2", "--tz=Europe/Bucharest"}, {}, 2, "--tz"},
      {{"--place=Bucurestiii"}, {}, 2, "Bucuresti"},
      {{"--place="}, {}, 2, "--place"},
      {{"--find-place="}, {}, 2, "--find-place"},
      {{"--place=Bucuresti"}, {"ASTROGRAMA_ATLAS=/nonexistent/atlas.tsv"}, 1, "/nonexistent"},
      {{"--tz=auto"}, {"ASTROGRAMA_ATLAS=/nonexistent/atlas.tsv"}, 1, "/nonexistent"},
      {{"--place=Bucuresti"},
       {"ASTROGRAMA_ATLAS=" ASTRO_TEST_DATA_DIR "/report_1980.txt"},
       1,
       "not an atlas"},
  };
  for (const Program& program : kChartPrograms) {
    for (const auto& c : cases) {
      std::vector<std::string> command = {program.exe};
      command.insert(command.end(), c.words.begin(), c.words.end());
      // The first word is traced because in the clashing cases it tells which option came first.
      SCOPED_TRACE(std::string(program.name) + " " + c.words.front());
      const astrotest::ProgramRun run = astrotest::RunProgram({.command = command,
                                                               .input = program.answers,
                                                               .keys = "32,32,32,32",
                                                               .snapshots = true,
                                                               .environment = c.environment});
      EXPECT_TRUE(run.exited);
      EXPECT_EQ(run.status, c.status);
      EXPECT_EQ(run.out, "") << "no question asked";
      EXPECT_TRUE(run.err.starts_with(std::string(program.name) + ": ")) << run.err;
      ASSERT_FALSE(run.err.empty());
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
      EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
      EXPECT_TRUE(run.snapshots.empty()) << "no window";
    }
  }
}

// A wrong list, a kind the program does not write (the chart as data is natalchart's) or
// --format without --save; the folder --save names is not made.
TEST(BadFormat, RefusedWithOneLineAndStatusTwoBeforeAnyQuestion) {
  const astrotest::TempFolder temp("astro-bad-format");
  // The subfolder "made" does not exist yet; the empty-folder check at the end shows that the
  // program refused before it created anything.
  const std::string save = "--save=" + temp.Path() + "/made";
  const Program& natalchart = kChartPrograms[0];
  const struct {
    // Held by reference; it binds to kChartPrograms[0] or kBiorhythm, both of which outlive the
    // loop.
    const Program& program;
    std::vector<std::string> words;
    const char* said;  // what the line says after "<program>: --format "
  } cases[] = {
      {natalchart, {"--format=pdf"}, "needs --save"},
      {natalchart, {save, "--format=pdf,tiff"}, "wants png, svg, pdf or json, separated by commas"},
      {natalchart, {"--format=", save}, "wants png, svg, pdf or json, separated by commas"},
      {kBiorhythm, {save, "--format=png,json"}, "wants png, svg or pdf, separated by commas"},
      {kBiorhythm, {"--format=svg"}, "needs --save"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> command = {c.program.exe};
    command.insert(command.end(), c.words.begin(), c.words.end());
    SCOPED_TRACE(std::string(c.program.name) + " " + c.words.back());
    const astrotest::ProgramRun run = astrotest::RunProgram({.command = command,
                                                             .input = c.program.answers,
                                                             .keys = "32,32,32,32,27",
                                                             .snapshots = true});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "") << "no question asked";
    // The whole prefix is matched, from the program name through the words after "--format ".
    EXPECT_TRUE(run.err.starts_with(std::string(c.program.name) + ": --format " + c.said))
        << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_TRUE(run.snapshots.empty()) << "no window";
    // FolderFiles must find nothing in the temporary folder, neither "made" nor any file saved
    // into it.
    EXPECT_TRUE(astrotest::FolderFiles(temp.Path()).empty()) << "no folder made";
  }
}

}  // namespace
