// The natal program end to end: the report of 1 January 1980 with typed coordinates.
#include <gtest/gtest.h>

#include <string>

#include "support/example_1980.h"
#include "support/files.h"
#include "support/run_program.h"

namespace {

TEST(NatalChartReport, TypedBucharestOf1980PrintsTheGoldenReportAfterTheZoneLine) {
  const std::string golden =
      astrotest::ReadFileText(std::string(ASTRO_TEST_DATA_DIR) + "/report_1980.txt");
  ASSERT_FALSE(golden.empty());
  // A hang ends at the time limit and shows as a missing report, not as a stuck test.
  const astrotest::ProgramRun run = astrotest::RunProgram({.command = {ASTRO_NATALCHART_EXE},
                                                           .input = astrotest::kNatalAnswers1980,
                                                           .keys = "32,32,32,32"});
  const std::string& output = run.out;
  const std::string expectedEnd = "Diferenta de fus orar fata de GMT:-2.00\n" + golden;
  ASSERT_GE(output.size(), expectedEnd.size()) << output;
  EXPECT_EQ(output.substr(output.size() - expectedEnd.size()), expectedEnd);
}

}  // namespace
