// natalchart --save end to end: the files it keeps are the screens the window showed and
// the report the console printed, and a run without the option keeps nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/example_1980.h"
#include "support/files.h"
#include "support/indexed_png.h"
#include "support/run_program.h"
#include "textcore/charset.h"

namespace {

using astrotest::FolderFiles;
using astrotest::IndexedImage;
using astrotest::ProgramRun;
using astrotest::TempFolder;

const std::vector<std::string> kScreenFiles = {"natalchart-1-names.png", "natalchart-2-symbols.png",
                                               "natalchart-3-distances.png",
                                               "natalchart-4-angles.png"};

ProgramRun RunSaving(const std::string& folder, const std::string& keys) {
  return astrotest::RunProgram({.command = {ASTRO_NATALCHART_EXE, "--save=" + folder},
                                .input = astrotest::kNatalAnswers1980,
                                .keys = keys,
                                .snapshots = true});
}

std::string GoldenReport() {
  return astrotest::ReadFileText(std::string(ASTRO_TEST_DATA_DIR) + "/report_1980.txt");
}

// Whatever the keys, each of the four screens is shown (an arrow key only makes it brief)
// and kept; the snapshots are taken at the same key waits.
TEST(NatalChartSave, KeepsEachShownScreenInOrderAndTheReportAsUtf8) {
  for (const char* keys : {"32,32,32,32", "0,75"}) {
    SCOPED_TRACE(keys);
    const TempFolder temp("astro-natal-save");
    const std::string folder = temp.Path() + "/charts/ana";
    const ProgramRun run = RunSaving(folder, keys);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    std::vector<std::string> expected = kScreenFiles;
    expected.push_back("natalchart-report.txt");
    ASSERT_EQ(FolderFiles(folder), expected);
    ASSERT_EQ(run.snapshots.size(), kScreenFiles.size());
    std::vector<std::vector<std::uint8_t>> seen;
    for (std::size_t i = 0; i < kScreenFiles.size(); ++i) {
      IndexedImage saved;
      IndexedImage shown;
      ASSERT_TRUE(astrotest::ReadIndexedPng(folder + "/" + kScreenFiles[i], saved));
      ASSERT_TRUE(astrotest::ReadSnapshot(run, static_cast<int>(i) + 1, shown));
      EXPECT_EQ(saved.width, 640);
      EXPECT_EQ(saved.height, 480);
      EXPECT_TRUE(saved.pixels == shown.pixels) << kScreenFiles[i];
      for (const auto& earlier : seen) EXPECT_FALSE(saved.pixels == earlier) << kScreenFiles[i];
      seen.push_back(saved.pixels);
    }

    // The console still gets the code page bytes; the file holds the same lines as UTF-8.
    const std::string golden = GoldenReport();
    ASSERT_FALSE(golden.empty());
    ASSERT_GE(run.out.size(), golden.size());
    EXPECT_EQ(run.out.substr(run.out.size() - golden.size()), golden);
    const std::string report = astrotest::ReadFileText(folder + "/natalchart-report.txt");
    EXPECT_EQ(report, textcore::Cp437ToUtf8(golden));
    EXPECT_NE(report.find("\xc2\xb0"), std::string::npos) << "a degree sign in UTF-8";
  }
}

// Output is the same with and without the option, and without it nothing is written
// where the program runs.
TEST(NatalChartSave, WithoutTheOptionNothingIsWrittenAndTheOutputIsTheSame) {
  const TempFolder workDir("astro-natal-cwd");
  const ProgramRun plain =
      astrotest::RunProgram({.command = {"sh", "-c", "cd \"$1\" && exec \"$2\"", "sh",
                                         workDir.Path(), ASTRO_NATALCHART_EXE},
                             .input = astrotest::kNatalAnswers1980,
                             .keys = "32,32,32,32",
                             .snapshots = true});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_TRUE(FolderFiles(workDir.Path()).empty());
  EXPECT_EQ(plain.snapshots.size(), kScreenFiles.size());

  const TempFolder temp("astro-natal-save");
  const ProgramRun saving = RunSaving(temp.Path(), "32,32,32,32");
  EXPECT_EQ(saving.out, plain.out);
  EXPECT_EQ(saving.err, plain.err);
}

// A screen that cannot be written (its name is taken by a folder) does not stop the run:
// every other file is kept, and the end reports it with status 1.
TEST(NatalChartSave, AFileThatCannotBeWrittenIsReportedAtTheEnd) {
  const TempFolder temp("astro-natal-save");
  std::filesystem::create_directory(temp.Path() + "/natalchart-2-symbols.png");
  const ProgramRun run = RunSaving(temp.Path(), "32,32,32,32");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "natalchart: cannot write " + temp.Path() + "/natalchart-2-symbols.png\n");
  EXPECT_EQ(run.snapshots.size(), kScreenFiles.size());
  const std::string golden = GoldenReport();
  ASSERT_GE(run.out.size(), golden.size());
  EXPECT_EQ(run.out.substr(run.out.size() - golden.size()), golden);
  for (const char* name :
       {"natalchart-1-names.png", "natalchart-3-distances.png", "natalchart-4-angles.png"}) {
    IndexedImage image;
    EXPECT_TRUE(astrotest::ReadIndexedPng(temp.Path() + "/" + name, image)) << name;
  }
}

}  // namespace
