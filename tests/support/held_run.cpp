// Programs held at a key wait by a full FIFO as its snapshot; see held_run.h.
#include "support/held_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <thread>

namespace astrotest {

namespace {

// Opens `path` for the child's standard output or error.
int OpenOutput(const std::string& path) {
  // Truncated at each run, readable only by the user running the tests.
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

// A pipe holding all of `input`, then its end; the read side, or -1.
int InputPipe(const std::string& input) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  // The writer is closed right after, so the child reads the answers and then end of input.
  const bool written = write(fds[1], input.data(), input.size()) ==
                       static_cast<ssize_t>(input.size());  // answers fit a pipe
  close(fds[1]);
  if (!written) CloseIfOpen(fds[0]);
  return fds[0];
}

}  // namespace

HeldRun::HeldRun(const std::vector<std::string>& command, const std::string& input,
                 const std::string& keys, int wait)
    : folder_("astro-held") {
  const std::string shots = folder_.Path() + "/shots";
  mkdir(shots.c_str(), 0700);
  char name[32];
  // The snapshot of key wait 7, for example, would be "screen-007.png".
  std::snprintf(name, sizeof name, "screen-%03d.png", wait);
  heldName_ = name;
  const std::string fifoPath = shots + "/" + heldName_;
  // A FIFO under the snapshot's own name takes the place of the file the program would write at
  // that wait.
  if (mkfifo(fifoPath.c_str(), 0600) != 0) return;
  // Read and write, so the open never waits; filled, so the program's first write waits.
  fifo_ = open(fifoPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fifo_ < 0) return;
  const std::string filler(4096, 'x');
  // Writing stops once the non-blocking FIFO is full and the write fails.
  while (write(fifo_, filler.data(), filler.size()) > 0) {
  }
  // Opening the FIFO is the first thing the program does at the held wait, so an IN_OPEN event on
  // the folder marks that moment.
  watch_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch_ < 0 || inotify_add_watch(watch_, shots.c_str(), IN_OPEN) < 0) return;

  int in = InputPipe(input);
  int out = OpenOutput(folder_.Path() + "/out");
  int err = OpenOutput(folder_.Path() + "/err");
  if (in >= 0 && out >= 0 && err >= 0) {
    // The wingraph settings are unset, then the headless driver, the keys and the snapshot folder
    // are set for the child.
    std::vector<std::string> unset(std::begin(kWingraphSettings), std::end(kWingraphSettings));
    pid_ = StartProcess(command,
                        ChildEnvironment({"WINGRAPH_DRIVER=headless", "WINGRAPH_KEYS=" + keys,
                                          "WINGRAPH_SNAPSHOTS=" + shots},
                                         unset),
                        {in, out, err});
  }
  // The parent's copies are closed whether or not the start succeeded.
  CloseIfOpen(in);
  CloseIfOpen(out);
  CloseIfOpen(err);
}

HeldRun::~HeldRun() {
  // A program still running when the object goes is killed with its whole group.
  if (pid_ > 0) KillProcessGroup(pid_);
  CloseIfOpen(fifo_);
  CloseIfOpen(watch_);
}

bool HeldRun::WaitUntilHeld(std::chrono::milliseconds limit) {
  // Any failed setup step leaves pid_ or watch_ unusable, and waiting is then pointless.
  if (pid_ <= 0 || watch_ < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  alignas(inotify_event) char events[4096];
  for (;;) {
    // Rounding up keeps a sub-millisecond remainder from becoming a zero timeout for poll.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{watch_, POLLIN, 0};
    // A timeout or an interrupted poll loops back to the deadline check.
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t n = read(watch_, events, sizeof events);
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      // Events with no name concern the folder itself; only an open of the held file counts.
      if (event->len > 0 && heldName_ == event->name) return true;
      // Each record is a fixed header followed by a name of len bytes.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

ProgramRun HeldRun::End(int signal, std::chrono::milliseconds limit) {
  ProgramRun run;
  if (pid_ <= 0) return run;
  run.started = true;
  kill(pid_, signal);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  pid_t ended = 0;
  // Non-blocking waitpid is polled every 10 ms until the child ends or the deadline passes.
  while ((ended = waitpid(pid_, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A child that outlived the deadline is killed and reported as timed out by SIGKILL, its status
  // ignored.
  if (ended != pid_) {
    run.timedOut = true;
    KillProcessGroup(pid_);
    status = 0;
  }
  // The destructor then has no process left to kill.
  pid_ = -1;
  run.exited = !run.timedOut && WIFEXITED(status);
  run.status = run.exited ? WEXITSTATUS(status) : -1;
  run.signal = run.timedOut ? SIGKILL : WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  run.out = ReadFileText(folder_.Path() + "/out");
  run.err = ReadFileText(folder_.Path() + "/err");
  return run;
}

}  // namespace astrotest
