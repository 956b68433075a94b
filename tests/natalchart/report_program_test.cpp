// The natal program end to end: the report of 1 January 1980 with typed coordinates.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string RunNatalChart(const std::string& input) {
  // A hang ends at the time limit and shows as a missing report, not as a stuck test.
  const std::string command = "printf '" + input +
                              "' | timeout 60 env -u WINGRAPH_SNAPSHOTS WINGRAPH_DRIVER=headless "
                              "WINGRAPH_KEYS=32,32,32,32 " ASTRO_NATALCHART_EXE " 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  pclose(pipe);
  return output;
}

TEST(NatalChartReport, TypedBucharestOf1980PrintsTheGoldenReportAfterTheZoneLine) {
  const std::string golden = ReadFile(std::string(ASTRO_TEST_DATA_DIR) + "/report_1980.txt");
  ASSERT_FALSE(golden.empty());
  const std::string output = RunNatalChart("1\\n1\\n1980\\n12.00\\n0\\n-26.06\\n44.26\\n");
  const std::string expectedEnd = "Diferenta de fus orar fata de GMT:-2.00\n" + golden;
  ASSERT_GE(output.size(), expectedEnd.size()) << output;
  EXPECT_EQ(output.substr(output.size() - expectedEnd.size()), expectedEnd);
}

}  // namespace
