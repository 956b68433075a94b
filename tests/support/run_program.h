// Runs a program the way a user would, for the end-to-end tests: its standard input from a
// text, the window keys and snapshot folder through the WINGRAPH_* settings, and a time
// limit, so that a hang fails its test instead of stopping the whole run.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/indexed_png.h"

namespace astrotest {

// The settings through which a test drives the window library. A child gets none of them
// from the test program's own environment: only what the test asks for counts.
inline constexpr const char* kWingraphSettings[] = {"WINGRAPH_DRIVER", "WINGRAPH_KEYS",
                                                    "WINGRAPH_SNAPSHOTS"};

// Closes the descriptor unless it is already -1, and sets it to -1.
void CloseIfOpen(int& fd);

// Whether a command of this name is on PATH.
bool HaveCommand(const std::string& name);

// The environment a child gets: the inherited one without the names in `unset` and without
// those that `set` (NAME=VALUE entries) gives, then `set`, where a later entry of a name
// wins over an earlier one.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& set,
                                          const std::vector<std::string>& unset);

// The LSAN_OPTIONS setting that keeps a sanitized child's list of suppressed leaks off its
// standard error, where only the program's own messages belong.
std::string QuietLeakReport();

// The descriptors a child's standard streams are joined to: pipes for RunProgram, the
// terminal's side and a pipe for TerminalSession.
struct ChildStreams {
  int in = -1;
  int out = -1;
  int err = -1;
  int extra = -1;  // when given, the child's descriptor 3
};

// Starts argv (argv[0] is looked up on PATH when it has no slash) in a process group of
// its own, killed with the test program. The caller closes the descriptors it passed.
// The process id, or -1.
pid_t StartProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const ChildStreams& streams);

// Ends a started process and everything it started, and reaps it.
void KillProcessGroup(pid_t pid);

struct RunRequest {
  std::vector<std::string> command{};  // the program, then its arguments
  std::string input{};                 // standard input; its end follows
  // WINGRAPH_DRIVER; none leaves it unset (the window). Any inherited WINGRAPH_* setting
  // is dropped, so that only what the test asks for counts.
  std::optional<std::string> driver = "headless";
  std::string keys{};                      // WINGRAPH_KEYS, given with a driver
  bool snapshots = false;                  // WINGRAPH_SNAPSHOTS: the run's temporary folder
  std::vector<std::string> environment{};  // more NAME=VALUE settings
  std::vector<std::string> unset{};        // inherited names to leave out
  std::chrono::milliseconds timeLimit = std::chrono::seconds(60);
  // Standard output is a pipe whose reader is gone before the program starts, as when the
  // program before `| head -c 10` writes on after head has ended.
  bool outputReaderGone = false;
  bool keepFolder = false;
};

struct ProgramRun {
  bool started = false;
  bool timedOut = false;  // killed, with its process group, at the time limit
  bool exited = false;    // ended by exit rather than by a signal
  int status = -1;        // the exit status; -1 when not exited
  int signal = 0;         // the signal that ended it
  std::string out;
  std::string err;
  TempFolder folder;                   // holds the snapshots; empty without them
  std::vector<std::string> snapshots;  // paths of screen-001.png, ... in the order shown
};

ProgramRun RunProgram(const RunRequest& request);

// Snapshot `number` of a run (1 for the first shown) read back; false when there is none.
bool ReadSnapshot(const ProgramRun& run, int number, IndexedImage& image);

}  // namespace astrotest
