// The chart programs against a bad zone on the command line: one line on standard error and
// status 2 before the first question, so a script learns of it before typing anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/example_1980.h"
#include "support/run_program.h"

namespace {

TEST(BadUtcOffset, RefusedWithOneLineAndStatusTwoBeforeAnyQuestion) {
  const struct {
    const char* name;
    const char* exe;
    const char* answers;
  } programs[] = {
      {"natalchart", ASTRO_NATALCHART_EXE, astrotest::kNatalAnswers1980},
      {"chartanim", ASTRO_CHARTANIM_EXE, astrotest::kAnimAnswers1980},
  };
  const std::vector<std::vector<std::string>> arguments = {
      {"--utc-offset=15"},  {"--utc-offset=-14.5"},
      {"--utc-offset=abc"}, {"--utc-offset="},
      {"--utc-offset"},     {"--utc-offset=+3h"},
      {"--utc-offset=nan"}, {"--precise", "--utc-offset", "100"},
  };
  for (const auto& program : programs) {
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

}  // namespace
