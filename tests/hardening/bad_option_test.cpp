// The chart programs against a bad zone or place on the command line: one line on standard
// error and status 2 before the first question (1 when the atlas cannot be read), so a script
// learns of it before typing anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/example_1980.h"
#include "support/run_program.h"

namespace {

// Both chart programs, each with answers that would run it to a chart.
struct ChartProgram {
  const char* name;
  const char* exe;
  const char* answers;
};
const ChartProgram kChartPrograms[] = {
    {"natalchart", ASTRO_NATALCHART_EXE, astrotest::kNatalAnswers1980},
    {"chartanim", ASTRO_CHARTANIM_EXE, astrotest::kAnimAnswers1980},
};

TEST(BadUtcOffset, RefusedWithOneLineAndStatusTwoBeforeAnyQuestion) {
  const std::vector<std::vector<std::string>> arguments = {
      {"--utc-offset=15"},  {"--utc-offset=-14.5"},
      {"--utc-offset=abc"}, {"--utc-offset="},
      {"--utc-offset"},     {"--utc-offset=+3h"},
      {"--utc-offset=nan"}, {"--precise", "--utc-offset", "100"},
  };
  for (const ChartProgram& program : kChartPrograms) {
    for (const std::vector<std::string>& words : arguments) {
      std::vector<std::string> command = {program.exe};
      command.insert(command.end(), words.begin(), words.end());
      SCOPED_TRACE(std::string(program.name) + " " + words.back());
      const astrotest::ProgramRun run = astrotest::RunProgram(
          {.command = command, .input = program.answers, .keys = "32,32,32,32", .snapshots = true});
      EXPECT_TRUE(run.exited);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "") << "no question asked";
      EXPECT_TRUE(run.err.starts_with(std::string(program.name) + ": ")) << run.err;
      ASSERT_FALSE(run.err.empty());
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
  for (const ChartProgram& program : kChartPrograms) {
    for (const auto& c : cases) {
      std::vector<std::string> command = {program.exe};
      command.insert(command.end(), c.words.begin(), c.words.end());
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

}  // namespace
