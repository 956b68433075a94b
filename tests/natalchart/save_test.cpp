// natalchart --save end to end: the files it keeps are the screens the window showed and
// the report the console printed, and a run without the option keeps nothing. The folder
// always holds one run's whole set: a run that fails, is interrupted or meets another run
// saving at the same moment leaves one complete set and nothing half written.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "natalchart/program.h"
#include "support/example_1980.h"
#include "support/files.h"
#include "support/held_run.h"
#include "support/indexed_png.h"
#include "support/run_program.h"
#include "support/terminal_session.h"
#include "textcore/charset.h"

namespace {

using astrotest::FolderContents;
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
    // Each is of the series a later run replaces as a whole.
    for (const std::string& name : expected) {
      EXPECT_TRUE(fileset::InSeries(natalchart::kSavedFiles, name)) << name;
    }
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

// The 1980 chart one day later: another set of files, told apart from the example's.
constexpr const char* kOtherAnswers = "2\n1\n1980\n12.00\n0\n-26.06\n44.26\n";

// A folder holding the set of an earlier run (kOtherAnswers) beside a file of the user's.
std::string EarlierSet(const TempFolder& temp) {
  const std::string folder = temp.Path() + "/charts";
  const ProgramRun earlier =
      astrotest::RunProgram({.command = {ASTRO_NATALCHART_EXE, "--save=" + folder},
                             .input = kOtherAnswers,
                             .keys = "32,32,32,32"});
  EXPECT_EQ(earlier.status, 0) << earlier.err;
  astrotest::WriteFileText(folder + "/notes.txt", "the user's own");
  return folder;
}

// A run that ends with status 1 leaves the earlier set and the user's files as they were,
// whatever went wrong: an answer, a file, a size limit or the console output.
TEST(NatalChartSave, AFailedRunLeavesTheEarlierFilesAsTheyWere) {
  struct Case {
    const char* name;
    std::string input;
    const char* shell;  // runs the program as "$0" "$@"
    const char* folderInTheWay;
    std::string errAfterFolder;  // the error line, after "natalchart: " and the folder
  };
  const std::string time = "\"Ora locala (OO.MM(SS/6)):\"";
  const Case cases[] = {
      {"an answer that is not a number", "1\n1\n1980\n15,00\n0\n-26.06\n44.26\n",
       "exec \"$0\" \"$@\"", nullptr, "the answer to " + time + " is not a number: \"15,00\"\n"},
      {"a file whose name a folder takes", astrotest::kNatalAnswers1980, "exec \"$0\" \"$@\"",
       "natalchart-2-symbols.png", "cannot write {}/natalchart-2-symbols.png: Is a directory\n"},
      {"a file-size limit", astrotest::kNatalAnswers1980, "ulimit -f 8 && exec \"$0\" \"$@\"",
       nullptr, "cannot write {}/natalchart-1-names.png: File too large\n"},
      {"a full disk under the console output", astrotest::kNatalAnswers1980,
       "exec \"$0\" \"$@\" >/dev/full", nullptr,
       "cannot write standard output: No space left on device\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder temp("astro-natal-save");
    const std::string folder = EarlierSet(temp);
    if (c.folderInTheWay != nullptr) {
      std::filesystem::remove(folder + "/" + c.folderInTheWay);
      std::filesystem::create_directory(folder + "/" + c.folderInTheWay);
    }
    const std::map<std::string, std::string> before = FolderContents(folder);
    const ProgramRun run = astrotest::RunProgram(
        {.command = {"sh", "-c", c.shell, ASTRO_NATALCHART_EXE, "--save=" + folder},
         .input = c.input,
         .keys = "32,32,32,32"});
    EXPECT_EQ(run.status, 1);
    std::string line = c.errAfterFolder;
    if (const std::size_t at = line.find("{}"); at != std::string::npos) {
      line.replace(at, 2, folder);
    }
    EXPECT_EQ(run.err, "natalchart: " + line);
    EXPECT_TRUE(FolderContents(folder) == before) << "files changed or left behind";
  }
}

// Interrupted at the second screen, with the report and two screens written, the run leaves
// the earlier set and no temporary; the signal still ends it as it would have.
TEST(NatalChartSave, AnInterruptedRunLeavesTheEarlierFilesAsTheyWere) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const TempFolder temp("astro-natal-save");
    const std::string folder = EarlierSet(temp);
    const std::map<std::string, std::string> before = FolderContents(folder);
    astrotest::HeldRun held({ASTRO_NATALCHART_EXE, "--save=" + folder},
                            astrotest::kNatalAnswers1980, "32,32,32,32", 2);
    ASSERT_TRUE(held.WaitUntilHeld());
    const ProgramRun run = held.End(signal);
    EXPECT_EQ(run.signal, signal);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(FolderContents(folder) == before) << "files changed or left behind";
  }
}

// Ctrl-C while the city table waits for a key in raw mode: the run saves, so the signal is
// taken by a thread of its own, and the terminal must still be put back.
TEST(NatalChartSave, AnInterruptionAtTheTerminalPutsTheTerminalBack) {
  const TempFolder temp("astro-natal-save");
  astrotest::TerminalSession session(
      {ASTRO_NATALCHART_EXE, "--save=" + temp.Path()},
      astrotest::ChildEnvironment({"WINGRAPH_DRIVER=headless", "WINGRAPH_KEYS=", "LC_ALL=C"}, {}));
  ASSERT_TRUE(session.Started());
  for (const char* answer : {"1\n", "1\n", "1980\n", "12.00\n", "1\n"}) session.Type(answer);
  ASSERT_TRUE(session.WaitForKeyRead()) << session.Shown();
  session.Signal(SIGINT);
  EXPECT_EQ(session.Finish(), -1);
  EXPECT_EQ(session.EndSignal(), SIGINT);
  EXPECT_EQ(session.SettingsAfter().c_lflag, session.SettingsBefore().c_lflag);
  EXPECT_TRUE(FolderFiles(temp.Path()).empty());
}

// A later run replaces the set, its files only: the user's files stay, even those named
// like the set's, and a link planted in place of a file is replaced, its target untouched.
TEST(NatalChartSave, ALaterRunReplacesTheSetAndNothingElse) {
  const TempFolder temp("astro-natal-save");
  const std::string folder = EarlierSet(temp);
  const std::string target = temp.Path() + "/precious.txt";
  astrotest::WriteFileText(target, "not a report");
  std::filesystem::remove(folder + "/natalchart-report.txt");
  std::filesystem::create_symlink(target, folder + "/natalchart-report.txt");
  const std::vector<std::string> userFiles = {"natalchart-5-extra.png", "natalchart-report.txt~",
                                              "notes.txt"};
  for (const std::string& name : userFiles) astrotest::WriteFileText(folder + "/" + name, "own");

  const ProgramRun run = RunSaving(folder, "32,32,32,32");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(astrotest::ReadFileText(target), "not a report");
  EXPECT_FALSE(std::filesystem::is_symlink(folder + "/natalchart-report.txt"));
  EXPECT_EQ(astrotest::ReadFileText(folder + "/natalchart-report.txt"),
            textcore::Cp437ToUtf8(GoldenReport()));
  std::vector<std::string> expected = kScreenFiles;
  expected.push_back("natalchart-report.txt");
  expected.insert(expected.end(), userFiles.begin(), userFiles.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderFiles(folder), expected);
  IndexedImage saved;
  IndexedImage shown;
  ASSERT_TRUE(astrotest::ReadIndexedPng(folder + "/natalchart-2-symbols.png", saved));
  ASSERT_TRUE(astrotest::ReadSnapshot(run, 2, shown));
  EXPECT_TRUE(saved.pixels == shown.pixels) << "the new screen, not the earlier one";
}

// Eight runs of eight dates saving into one folder at once: the folder ends with one run's
// whole set, every file of the same run and whole.
TEST(NatalChartSave, RunsAtOnceLeaveOneWholeSet) {
  constexpr int kRuns = 8;
  const TempFolder temp("astro-natal-save");
  const std::string folder = temp.Path() + "/shared";
  std::vector<ProgramRun> runs(kRuns);
  std::vector<std::thread> threads;
  for (int i = 0; i < kRuns; ++i) {
    threads.emplace_back([&, i] {
      const std::string answers = std::to_string(i + 1) + "\n1\n1980\n12.00\n0\n-26.06\n44.26\n";
      runs[i] = astrotest::RunProgram({.command = {ASTRO_NATALCHART_EXE, "--save=" + folder},
                                       .input = answers,
                                       .keys = "32,32,32,32",
                                       .snapshots = true});
    });
  }
  for (std::thread& t : threads) t.join();
  for (const ProgramRun& run : runs) ASSERT_EQ(run.status, 0) << run.err;

  std::vector<std::string> expected = kScreenFiles;
  expected.push_back("natalchart-report.txt");
  ASSERT_EQ(FolderFiles(folder), expected);
  const std::string report = astrotest::ReadFileText(folder + "/natalchart-report.txt");
  std::vector<int> writers;
  for (int i = 0; i < kRuns; ++i) {
    if (textcore::Cp437ToUtf8(runs[i].out).ends_with(report)) writers.push_back(i);
  }
  ASSERT_EQ(writers.size(), 1u) << "the report is one run's";
  for (std::size_t screen = 0; screen < kScreenFiles.size(); ++screen) {
    IndexedImage saved;
    IndexedImage shown;
    ASSERT_TRUE(astrotest::ReadIndexedPng(folder + "/" + kScreenFiles[screen], saved))
        << kScreenFiles[screen];
    ASSERT_TRUE(astrotest::ReadSnapshot(runs[writers[0]], static_cast<int>(screen) + 1, shown));
    EXPECT_TRUE(saved.pixels == shown.pixels) << kScreenFiles[screen] << " of the report's run";
  }
}

// A console output whose reader has gone (`| head -c 10` ended) loses only the output: the
// run goes on, keeps its files and ends well.
TEST(NatalChartSave, AClosedOutputKeepsTheFiles) {
  const TempFolder temp("astro-natal-save");
  const ProgramRun run =
      astrotest::RunProgram({.command = {ASTRO_NATALCHART_EXE, "--save=" + temp.Path()},
                             .input = astrotest::kNatalAnswers1980,
                             .keys = "32,32,32,32",
                             .outputReaderGone = true});
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(astrotest::ReadFileText(temp.Path() + "/natalchart-report.txt"),
            textcore::Cp437ToUtf8(GoldenReport()));
  EXPECT_EQ(FolderFiles(temp.Path()).size(), kScreenFiles.size() + 1);
}

}  // namespace
