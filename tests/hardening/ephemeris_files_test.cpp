// The precise charts against what can stand in the ephemeris library's folders: a FIFO or
// another file that is no regular file under a name the library opens (it would block the
// library for good) and damaged data files. Every run ends, says what it left out or did
// not use in one note, and charts from what remains.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "support/example_1980.h"
#include "support/files.h"
#include "support/run_program.h"

namespace {

constexpr auto kTimeLimit = std::chrono::seconds(30);
constexpr const char* kChartPrograms[] = {ASTRO_NATALCHART_EXE, ASTRO_CHARTANIM_EXE};

astrotest::ProgramRun RunPrecise(const std::vector<std::string>& environment,
                                 const std::vector<std::string>& command = {ASTRO_NATALCHART_EXE,
                                                                            "--precise"}) {
  return astrotest::RunProgram({.command = command,
                                .input = astrotest::kNatalAnswers1980,
                                .keys = "32,32,32,32",
                                .environment = environment,
                                .unset = {"SE_EPHE_PATH"},
                                .timeLimit = kTimeLimit});
}

// The natal chart from the analytical ephemeris alone: what a run must print when the data
// files are left out or not used.
const std::string& AnalyticalReport() {
  static const std::string report = RunPrecise({"SE_EPHE_PATH=/nonexistent"}).out;
  return report;
}

class EphemerisFolder : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(AnalyticalReport().empty()); }
  std::string Path(const std::string& name) const { return folder_.Path() + "/" + name; }

  astrotest::TempFolder folder_{"ephemeris-folder-test"};
};

TEST_F(EphemerisFolder, AFifoNamedLikeADataFileIsLeftOutAndNeverBlocks) {
  ASSERT_EQ(mkfifo(Path("sepl_18.se1").c_str(), 0644), 0);
  const std::string setting = "SE_EPHE_PATH=" + folder_.Path();
  const std::string note =
      "ephemeris folder " + folder_.Path() + "/ left out (its sepl_18.se1 is not a regular file)";

  for (const char* program : kChartPrograms) {
    SCOPED_TRACE(program);
    const astrotest::ProgramRun version = RunPrecise({setting}, {program, "--version"});
    ASSERT_FALSE(version.timedOut);
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("\n  " + note + "\n"), std::string::npos) << version.out;
    EXPECT_EQ(version.err, "");
  }

  const astrotest::ProgramRun chart = RunPrecise({setting});
  ASSERT_FALSE(chart.timedOut);
  EXPECT_EQ(chart.status, 0);
  EXPECT_EQ(chart.err, "natalchart: " + note + "\n");
  EXPECT_EQ(chart.out, AnalyticalReport());
}

TEST_F(EphemerisFolder, TheCurrentFolderOfTheDefaultPathIsCheckedToo) {
  ASSERT_EQ(mkfifo(Path("sedeltat.txt").c_str(), 0644), 0);
  const std::string inFolder = "cd '" + folder_.Path() + "' && exec ";
  const astrotest::ProgramRun version =
      RunPrecise({}, {"/bin/sh", "-c", inFolder + ASTRO_NATALCHART_EXE + " --version"});
  ASSERT_FALSE(version.timedOut);
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.out.find(
                "ephemeris folder . (the current folder) left out (its sedeltat.txt is not a "
                "regular file)"),
            std::string::npos)
      << version.out;

  const astrotest::ProgramRun chart =
      RunPrecise({}, {"/bin/sh", "-c", inFolder + ASTRO_NATALCHART_EXE + " --precise"});
  ASSERT_FALSE(chart.timedOut);
  EXPECT_EQ(chart.status, 0);
  EXPECT_EQ(chart.err.find('\n'), chart.err.size() - 1) << "one note: " << chart.err;
}

// A sidereal chart asks the library for its ayanamsa even from the mean orbits, which reads
// the table of delta T: the same folders are left out, silently, for a chart that takes no
// position from the library.
TEST_F(EphemerisFolder, ASiderealChartFromTheMeanOrbitsNeverBlocksEither) {
  ASSERT_EQ(mkfifo(Path("sedeltat.txt").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo(Path("swe_deltat.txt").c_str(), 0644), 0);
  const std::string inFolder = "cd '" + folder_.Path() + "' && exec ";
  for (const char* program : kChartPrograms) {
    SCOPED_TRACE(program);
    const astrotest::ProgramRun chart =
        RunPrecise({}, {"/bin/sh", "-c", inFolder + program + " --sidereal=lahiri --houses=koch"});
    ASSERT_FALSE(chart.timedOut);
    EXPECT_EQ(chart.status, 0);
    EXPECT_EQ(chart.err, "");
  }
}

TEST_F(EphemerisFolder, DamagedDataFilesAreNamedAndTheAnalyticalEphemerisCharts) {
  for (const char* name : {"sepl_18.se1", "semo_18.se1"}) std::ofstream(Path(name)) << "damaged";
  const astrotest::ProgramRun chart = RunPrecise({"SE_EPHE_PATH=" + folder_.Path()});
  ASSERT_FALSE(chart.timedOut);
  EXPECT_EQ(chart.status, 0);
  EXPECT_TRUE(chart.err.starts_with("natalchart: ephemeris data files in " + folder_.Path() +
                                    "/ not used ("))
      << chart.err;
  EXPECT_NE(chart.err.find("damaged"), std::string::npos) << "the library's own words";
  EXPECT_EQ(chart.err.find('\n'), chart.err.size() - 1) << "one note: " << chart.err;
  EXPECT_EQ(chart.out, AnalyticalReport());
}

}  // namespace
