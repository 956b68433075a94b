/*
 * Checks PrepareOutputFolder, which takes an option name, a folder and a problem string, and
 * returns whether the folder can take files. On success it creates any missing parents and leaves
 * the folder's contents as they were. On failure it fills the problem with a line that starts "--"
 * plus the option name, usually followed by the system's reason. The last two tests run the real
 * natalchart and biorhythm programs. They check that a refused folder or a wrong option ends the
 * run with the usage status, and that no question is written and no folder is made.
 */
#include "cmdline/output_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cmdline/cmdline.h"
#include "support/files.h"
#include "support/run_program.h"

namespace {

using astrotest::FolderFiles;
using astrotest::TempFolder;

// One known byte, so a later read can show that the file was neither replaced nor emptied.
void WriteFile(const std::string& path) {
  std::ofstream(path) << "x";
}

// After success temp holds only "charts", and the new "ana" inside it is empty, so no file is left
// behind by the check.
TEST(PrepareOutputFolder, CreatesMissingParentsAndLeavesNoProbeBehind) {
  const TempFolder temp("astro-output-folder");
  const std::string folder = temp.Path() + "/charts/ana";
  std::string problem;
  ASSERT_TRUE(cmdline::PrepareOutputFolder("save", folder, problem)) << problem;
  EXPECT_EQ(problem, "");
  EXPECT_EQ(FolderFiles(temp.Path()), std::vector<std::string>{"charts"});
  EXPECT_TRUE(FolderFiles(folder).empty());
}

TEST(PrepareOutputFolder, KeepsWhatAnExistingFolderHolds) {
  const TempFolder temp("astro-output-folder");
  WriteFile(temp.Path() + "/old.png");
  std::string problem;
  ASSERT_TRUE(cmdline::PrepareOutputFolder("save", temp.Path(), problem)) << problem;
  EXPECT_EQ(FolderFiles(temp.Path()), std::vector<std::string>{"old.png"});
}

// The user's file keeps its name and its content "x", so the check neither overwrote nor removed
// it.
TEST(PrepareOutputFolder, LeavesAFileOfTheUsersNamedLikeAProbeAlone) {
  const TempFolder temp("astro-output-folder");
  WriteFile(temp.Path() + "/.astrograma-probe");
  std::string problem;
  ASSERT_TRUE(cmdline::PrepareOutputFolder("save", temp.Path(), problem)) << problem;
  EXPECT_EQ(FolderFiles(temp.Path()), std::vector<std::string>{".astrograma-probe"});
  std::ifstream kept(temp.Path() + "/.astrograma-probe");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "x");
}

// Folders no run can write into, beside a plain file that a test makes, and the start of
// the problem line each gives (the system's reason follows).
struct RefusedFolder {
  // Passed to PrepareOutputFolder as the folder.
  std::string folder;
  // The expected start of the problem; the /proc cases end at ": " because the system's reason
  // follows.
  std::string problem;
};

// An empty folder gets a problem with no system reason; a plain file, or a path through one, fails
// with "Not a directory".
std::vector<RefusedFolder> RefusedFolders(const std::string& plainFile) {
  return {
      {"", "--save wants a folder"},
      {plainFile, "--save cannot create the folder '" + plainFile + "': Not a directory"},
      {plainFile + "/sub",
       "--save cannot create the folder '" + plainFile + "/sub': Not a directory"},
      // The kernel's own tree takes neither new folders nor files, even from root.
      {"/proc/astrograma", "--save cannot create the folder '/proc/astrograma': "},
      {"/proc", "--save cannot write into the folder '/proc': "},
  };
}

TEST(PrepareOutputFolder, RefusesWhatCannotHoldFiles) {
  const TempFolder temp("astro-output-folder");
  const std::string file = temp.Path() + "/plain";
  WriteFile(file);
  for (const RefusedFolder& c : RefusedFolders(file)) {
    std::string problem;
    EXPECT_FALSE(cmdline::PrepareOutputFolder("save", c.folder, problem)) << c.folder;
    // Only the prefix is compared, because the text after it comes from the system.
    EXPECT_EQ(problem.substr(0, c.problem.size()), c.problem);
  }
  // None of the refused attempts left anything beside the plain file.
  EXPECT_EQ(FolderFiles(temp.Path()), std::vector<std::string>{"plain"});
}

// The programs check the folder before their first question: nothing on standard output,
// one line on standard error.
TEST(SaveOption, AFolderThatCannotBeWrittenEndsTheProgramsBeforeTheyAsk) {
  const TempFolder temp("astro-output-folder");
  const std::string file = temp.Path() + "/plain";
  WriteFile(file);
  const struct {
    const char* program;
    const char* name;
  } programs[] = {{ASTRO_NATALCHART_EXE, "natalchart"}, {ASTRO_BIORHYTHM_EXE, "biorhythm"}};
  for (const auto& p : programs) {
    for (const RefusedFolder& c : RefusedFolders(file)) {
      SCOPED_TRACE(std::string(p.name) + " --save=" + c.folder);
      // Input and keys are supplied, so a program that did ask would get answers; the empty
      // standard output then shows that it asked nothing.
      const astrotest::ProgramRun run = astrotest::RunProgram(
          {.command = {p.program, "--save=" + c.folder}, .input = "1\n1\n1980\n", .keys = "27"});
      EXPECT_EQ(run.status, cmdline::kExitUsage);
      EXPECT_EQ(run.out, "");
      const std::string start = std::string(p.name) + ": " + c.problem;
      EXPECT_EQ(run.err.substr(0, start.size()), start);
      // The only newline is the last byte, so standard error holds exactly one line.
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
  }
}

// A wrong option anywhere on the line ends the run before the folder is made.
TEST(SaveOption, AWrongOptionLaterOnTheLineLeavesNoFolderBehind) {
  const TempFolder temp("astro-output-folder");
  const std::string folder = temp.Path() + "/charts";
  const struct {
    const char* program;
    const char* wrong;
  } runs[] = {{ASTRO_NATALCHART_EXE, "--utc-offset=99"}, {ASTRO_BIORHYTHM_EXE, "--bogus"}};
  for (const auto& r : runs) {
    SCOPED_TRACE(r.wrong);
    const astrotest::ProgramRun run =
        astrotest::RunProgram({.command = {r.program, "--save=" + folder, r.wrong}});
    EXPECT_EQ(run.status, cmdline::kExitUsage);
    // The wrong option comes after --save, yet "charts" is never created.
    EXPECT_TRUE(FolderFiles(temp.Path()).empty());
  }
}

}  // namespace
