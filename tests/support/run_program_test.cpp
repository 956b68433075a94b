// The helper that runs the programs for the end-to-end tests, tried on the shell's tools:
// what a fault in it would hide is a hang, a lost byte or a setting the program never saw.
#include "support/run_program.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/terminal_session.h"

namespace astrotest {
namespace {

using namespace std::chrono_literals;

ProgramRun Shell(const std::string& script, const std::string& input = "",
                 std::chrono::milliseconds limit = 20s) {
  return RunProgram({.command = {"sh", "-c", script}, .input = input, .timeLimit = limit});
}

TEST(RunProgram, KeepsStatusOutputAndErrorOutputApart) {
  const ProgramRun run = Shell("printf out; printf err >&2; exit 3");
  EXPECT_TRUE(run.started);
  EXPECT_FALSE(run.timedOut);
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.out, "out");
  EXPECT_EQ(run.err, "err");
}

TEST(RunProgram, ReportsTheSignalThatEndedIt) {
  const ProgramRun run = Shell("kill -TERM $$");
  EXPECT_FALSE(run.exited);
  EXPECT_EQ(run.status, -1);
  EXPECT_EQ(run.signal, SIGTERM);
}

// Inputs and outputs far larger than a pipe holds, in both directions at once: reading one
// output while the other fills, or writing all input first, would hang.
TEST(RunProgram, PassesLargeInputsAndOutputsWhole) {
  struct Case {
    const char* what;
    std::string script;
    std::size_t inputSize;
    std::size_t outSize;
    std::size_t errSize;
  };
  const Case cases[] = {
      {"no input", "cat", 0, 0, 0},
      {"one byte", "cat", 1, 1, 0},
      {"echoed through", "cat", 3 << 20, 3 << 20, 0},
      {"error output first", "head -c 1000000 /dev/zero >&2; cat", 1 << 20, 1 << 20, 1000000},
      {"reads only the start", "head -c 10", 4 << 20, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string input(c.inputSize, 'x');
    for (std::size_t i = 0; i < input.size(); i += 4099) input[i] = static_cast<char>(i % 251);
    const ProgramRun run = Shell(c.script, input);
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 200);
    EXPECT_EQ(run.out.size(), c.outSize);
    EXPECT_EQ(run.out, input.substr(0, c.outSize));
    EXPECT_EQ(run.err.size(), c.errSize);
  }
}

// Whether the process has ended (a zombie left to a parent that does not reap counts).
bool ProcessGone(int pid) {
  for (int i = 0; i < 200; ++i) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const std::size_t close = line.rfind(')');
    if (close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z') {
      return true;
    }
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

// A hang is cut at the time limit, and so is what the program started.
TEST(RunProgram, KillsTheProcessGroupAtTheTimeLimit) {
  const auto start = std::chrono::steady_clock::now();
  const ProgramRun run = Shell("sleep 30 & echo $!; wait", "", 300ms);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_TRUE(run.timedOut);
  EXPECT_FALSE(run.exited);
  EXPECT_EQ(run.signal, SIGKILL);
  ASSERT_FALSE(run.out.empty());
  EXPECT_TRUE(ProcessGone(std::stoi(run.out)));
}

// What the program leaves running must not hold the run open until the time limit.
TEST(RunProgram, EndsWithTheProgramThoughItLeftAChildBehind) {
  const auto start = std::chrono::steady_clock::now();
  const ProgramRun run = Shell("sleep 30 & echo $!", "", 20s);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 0);
  ASSERT_FALSE(run.out.empty());
  EXPECT_TRUE(ProcessGone(std::stoi(run.out)));
}

TEST(RunProgram, AMissingProgramEndsWithStatus127) {
  const ProgramRun run = RunProgram({.command = {"/nonexistent/astro-program"}});
  EXPECT_EQ(run.status, 127);
}

// The settings the program sees: only the WINGRAPH_* ones the test asks for, whatever the
// test program itself was started with.
TEST(RunProgram, GivesExactlyTheRequestedSettings) {
  setenv("WINGRAPH_SNAPSHOTS", "/inherited", 1);
  setenv("WINGRAPH_KEYS", "1,2,3", 1);
  setenv("ASTRO_RUN_TEST_DROPPED", "1", 1);
  struct Case {
    const char* what;
    RunRequest request;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {"headless with keys",
       {.driver = "headless", .keys = "32,27"},
       {"WINGRAPH_DRIVER=headless", "WINGRAPH_KEYS=32,27", "ASTRO_RUN_TEST_DROPPED=1"},
       {"WINGRAPH_SNAPSHOTS="}},
      {"headless, no keys: the script is empty",
       {.driver = "headless"},
       {"WINGRAPH_DRIVER=headless", "WINGRAPH_KEYS="},
       {"WINGRAPH_KEYS=1,2,3"}},
      {"the window",
       {.driver = std::nullopt},
       {},
       {"WINGRAPH_DRIVER=", "WINGRAPH_KEYS=", "WINGRAPH_SNAPSHOTS="}},
      {"more settings, one left out",
       {.environment = {"TZ=UTC", "WINGRAPH_KEYS=9"}, .unset = {"ASTRO_RUN_TEST_DROPPED"}},
       {"TZ=UTC", "WINGRAPH_KEYS=9"},
       {"ASTRO_RUN_TEST_DROPPED=", "WINGRAPH_KEYS=\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunRequest request = c.request;
    request.command = {"env"};
    const ProgramRun run = RunProgram(request);
    ASSERT_EQ(run.status, 0);
    const std::string lines = "\n" + run.out;
    for (const std::string& entry : c.present) {
      EXPECT_NE(lines.find("\n" + entry + "\n"), std::string::npos) << entry;
    }
    for (const std::string& entry : c.absent) {
      EXPECT_EQ(lines.find("\n" + entry), std::string::npos) << entry;
    }
  }
  unsetenv("WINGRAPH_SNAPSHOTS");
  unsetenv("WINGRAPH_KEYS");
  unsetenv("ASTRO_RUN_TEST_DROPPED");
}

// Snapshots in the order they were shown, numbers past 999 included; the folder is the
// run's own and goes with it unless kept.
TEST(RunProgram, ListsTheSnapshotsInOrderAndRemovesTheirFolder) {
  const std::string script =
      "cd \"$WINGRAPH_SNAPSHOTS\" && touch screen-1000.png screen-002.png screen-001.png notes.txt";
  std::string folder;
  {
    const ProgramRun run =
        RunProgram({.command = {"sh", "-c", script}, .driver = "headless", .snapshots = true});
    ASSERT_EQ(run.status, 0) << run.err;
    folder = run.folder.Path();
    const std::filesystem::path dir = folder;
    EXPECT_EQ(run.snapshots, (std::vector<std::string>{(dir / "screen-001.png").string(),
                                                       (dir / "screen-002.png").string(),
                                                       (dir / "screen-1000.png").string()}));
  }
  EXPECT_FALSE(std::filesystem::exists(folder));

  ProgramRun kept = RunProgram({.command = {"true"}, .snapshots = true, .keepFolder = true});
  EXPECT_TRUE(kept.snapshots.empty());
  folder = kept.folder.Path();
  kept = {};
  EXPECT_TRUE(std::filesystem::exists(folder));
  std::filesystem::remove_all(folder);
}

// Two runs at the same time never share a folder.
TEST(TempFolder, EachIsNewAndEmpty) {
  const TempFolder a("astro-run-test");
  const TempFolder b("astro-run-test");
  ASSERT_FALSE(a.Path().empty());
  EXPECT_NE(a.Path(), b.Path());
  EXPECT_TRUE(FolderFiles(a.Path()).empty());
}

TEST(HaveCommand, FindsCommandsOnThePath) {
  struct Case {
    const char* name;
    bool found;
  };
  const Case cases[] = {{"sh", true},
                        {"/bin/sh", true},
                        {"astro-no-such-command", false},
                        {"/nonexistent/sh", false}};
  for (const Case& c : cases) EXPECT_EQ(HaveCommand(c.name), c.found) << c.name;
}

// A program that closes its standard error early: a wait that fails must sleep out its
// time, not spin on the ended pipe.
TEST(TerminalSession, AFailingWaitIdlesAfterStandardErrorEnds) {
  TerminalSession session({"sh", "-c", "exec 2>&-; sleep 10"}, ChildEnvironment({}, {}));
  ASSERT_TRUE(session.Started());
  const std::clock_t before = std::clock();
  EXPECT_FALSE(session.WaitFor("never shown", 1s));
  const double seconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
  EXPECT_LT(seconds, 0.5) << "processor time spent waiting one second";
}

}  // namespace
}  // namespace astrotest
