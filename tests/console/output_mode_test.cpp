// What the standard console writes, by where its output goes and the locale's character
// set: a run in a child process whose standard output is a pseudo-terminal or a pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "console/console.h"

namespace {

constexpr const char* kLine = "Num\x85rul nu este \x8Cn tabel; C\x83mpulung 45\xF8";

// Runs the standard console in a child with LC_ALL set to `locale` and standard output on
// `outFd`; the child writes kLine and ends.
pid_t WriteLineInChild(int outFd, const char* locale) {
  const pid_t child = fork();
  if (child != 0) return child;
  const int nullFd = open("/dev/null", O_RDONLY);
  if (nullFd < 0 || dup2(nullFd, STDIN_FILENO) < 0 || dup2(outFd, STDOUT_FILENO) < 0) _exit(2);
  setenv("LC_ALL", locale, 1);
  console::Console con = console::StandardConsole();
  console::WriteLine(con, kLine);
  std::fflush(stdout);
  _exit(0);
}

// Reads until the writing end is closed everywhere.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[256];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return text;  // a pseudo-terminal ends with EIO, a pipe with 0
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

bool ExitedCleanly(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string WrittenToTerminal(const char* locale) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return "no terminal";
  const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  const pid_t child = WriteLineInChild(slave, locale);
  close(slave);
  std::string text = ReadAll(master);
  close(master);
  if (!ExitedCleanly(child)) return "child failed";
  return text;
}

std::string WrittenToPipe(const char* locale) {
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  const pid_t child = WriteLineInChild(ends[1], locale);
  close(ends[1]);
  std::string text = ReadAll(ends[0]);
  close(ends[0]);
  if (!ExitedCleanly(child)) return "child failed";
  return text;
}

struct OutputCase {
  const char* locale;
  bool terminal;
  std::string shown;  // without the line end (a terminal turns "\n" into "\r\n")
};

void PrintTo(const OutputCase& c, std::ostream* os) {
  *os << c.locale << (c.terminal ? " terminal" : " pipe");
}

class StandardConsoleOutput : public testing::TestWithParam<OutputCase> {};

TEST_P(StandardConsoleOutput, WritesWhatTheOutputCanShow) {
  const OutputCase& c = GetParam();
  const std::string written = c.terminal ? WrittenToTerminal(c.locale) : WrittenToPipe(c.locale);
  EXPECT_EQ(written, c.shown + (c.terminal ? "\r\n" : "\n"))
      << c.locale << (c.terminal ? " terminal" : " pipe");
}

INSTANTIATE_TEST_SUITE_P(
    LocalesAndOutputs, StandardConsoleOutput,
    testing::Values(
        // A UTF-8 terminal shows the letters themselves.
        OutputCase{"C.UTF-8", true,
                   "Num\xC4\x83rul nu este \xC3\xAEn tabel; C\xC3\xA2mpulung 45\xC2\xB0"},
        // Another terminal gets plain letters; the degree sign's byte is left as it is.
        OutputCase{"C", true, "Numarul nu este in tabel; Campulung 45\xF8"},
        OutputCase{"POSIX", true, "Numarul nu este in tabel; Campulung 45\xF8"},
        // A pipe (and so a file) gets the bytes unchanged, whatever the locale.
        OutputCase{"C.UTF-8", false, kLine}, OutputCase{"C", false, kLine}));

}  // namespace
