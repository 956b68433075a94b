// The programs started where no window can be opened: one line on standard error and exit
// status 1 before any question is asked or any answer read. With the headless driver the
// same start runs the dialogue as always.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Program {
  const char* name;
  const char* exe;
  const char* answers;
  const char* firstOutput;  // how the dialogue begins on standard output
};

const Program kPrograms[] = {
    {"natalchart", ASTRO_NATALCHART_EXE, "1\n1\n1980\n12.00\n0\n-26.06\n44.26\n",
     "TIMPUL SI LOCUL ASTROGRAMEI\n"},
    {"chartanim", ASTRO_CHARTANIM_EXE, "1\n1\n1980\n12.00\n60\n-26.06\n44.26\n", "Ziua="},
    {"biorhythm", ASTRO_BIORHYTHM_EXE, "Ana\n1980\n3\n15\n2024\n1\n1\n", "Cum te cheama:"},
    {"planetarium", ASTRO_PLANETARIUM_EXE, "", ""},
};

// Names that could give a program a window or choose its driver; every run starts without them.
const char* const kWindowVariables[] = {"DISPLAY",         "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                        "WINGRAPH_DRIVER", "WINGRAPH_KEYS",   "WINGRAPH_SNAPSHOTS"};

struct Outcome {
  int status = -1;  // -1: killed or still running at the time limit
  std::string out;
  std::string err;
  off_t inputRead = -1;  // bytes taken from standard input
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string NameOf(const std::string& entry) {
  return entry.substr(0, entry.find('='));
}

// In sanitized builds the leak check would list its suppressions on standard error.
std::vector<std::string> EnvironmentWith(std::vector<std::string> extra) {
  extra.push_back("LSAN_OPTIONS=print_suppressions=0");
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = NameOf(entry);
    bool dropped = false;
    for (const char* variable : kWindowVariables) dropped = dropped || name == variable;
    for (const std::string& given : extra) dropped = dropped || name == NameOf(given);
    if (!dropped) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// Standard input is a file whose offset the child shares, so the offset after the run tells
// how much the program read.
Outcome RunProgram(const Program& program, const std::vector<std::string>& extraEnv) {
  const fs::path dir = fs::path(testing::TempDir()) /
                       ("no_display_" + std::to_string(getpid()) + "_" + program.name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "in", std::ios::binary) << program.answers;
  const int in = open((dir / "in").c_str(), O_RDONLY | O_CLOEXEC);
  const int out = open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int err = open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  std::vector<std::string> env = EnvironmentWith(extraEnv);
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  Outcome outcome;
  if (in < 0 || out < 0 || err < 0) return outcome;

  const pid_t child = fork();
  if (child == 0) {
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    char* argv[] = {const_cast<char*>(program.name), nullptr};
    execve(program.exe, argv, envp.data());
    _exit(127);
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (child > 0 && waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (child > 0 && WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  outcome.inputRead = lseek(in, 0, SEEK_CUR);
  close(in);
  close(out);
  close(err);
  outcome.out = ReadAll(dir / "out");
  outcome.err = ReadAll(dir / "err");
  fs::remove_all(dir);
  return outcome;
}

struct Refusal {
  const char* what;
  std::vector<std::string> env;
  const char* reason;  // in the brackets of the line on standard error
};

const Refusal kRefusals[] = {
    {"no display", {}, "no display: DISPLAY is not set"},
    {"window driver named, no display",
     {"WINGRAPH_DRIVER=window"},
     "no display: DISPLAY is not set"},
    {"unknown driver",
     {"WINGRAPH_DRIVER=vga"},
     "unknown WINGRAPH_DRIVER \"vga\" (use \"window\" or \"headless\")"},
};

TEST(NoDisplay, EveryProgramRefusesInOneLineBeforeAnyQuestion) {
  for (const Program& program : kPrograms) {
    for (const Refusal& refusal : kRefusals) {
      SCOPED_TRACE(std::string(program.name) + ", " + refusal.what);
      const Outcome run = RunProgram(program, refusal.env);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.inputRead, 0);
      EXPECT_EQ(run.err, std::string(program.name) + ": cannot open the graphics window (" +
                             refusal.reason +
                             "); to run without a window set WINGRAPH_DRIVER=headless\n");
    }
  }
}

TEST(NoDisplay, HeadlessDriverRunsTheDialogueAsBefore) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    // Without keys the headless window holds Esc down, which ends every program.
    const Outcome run = RunProgram(program, {"WINGRAPH_DRIVER=headless"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.substr(0, std::string(program.firstOutput).size()), program.firstOutput);
    EXPECT_EQ(run.inputRead, static_cast<off_t>(std::string(program.answers).size()));
  }
}

}  // namespace
