/*
 * Drives a program on a pseudo-terminal for the tests: the constructor opens the master and slave
 * sides, starts the child with its standard input and output on the slave and its standard error
 * on a pipe, and keeps the master for typing and reading. Every wait (WaitFor, WaitForKeyRead,
 * Finish) loops on ReadAvailable, which appends whatever arrived to the shown text or the error
 * text. Finish reaps the child and records its end signal and the terminal's settings.
 */
#include "support/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "support/run_program.h"

namespace astrotest {

TerminalSession::TerminalSession(const std::vector<std::string>& argv,
                                 const std::vector<std::string>& env) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  // Any failed step returns with pid_ still -1, so Started() is false and the destructor only
  // closes what was opened.
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
  const char* name = ptsname(master_);
  if (name == nullptr) return;
  slave_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  int errPipe[2];
  if (slave_ < 0 || pipe2(errPipe, O_CLOEXEC) != 0) return;
  // Saved before the child runs, so it can be compared with the settings the child leaves behind.
  tcgetattr(slave_, &before_);
  ChildStreams streams{slave_, slave_, errPipe[1]};
  pid_ = StartProcess(argv, env, streams);
  // The parent's copy of the write end is closed so that the pipe reads end-of-file once the
  // child's copies close.
  close(errPipe[1]);
  errRead_ = errPipe[0];
}

TerminalSession::~TerminalSession() {
  if (pid_ > 0) KillProcessGroup(pid_);
  CloseIfOpen(master_);
  CloseIfOpen(slave_);
  CloseIfOpen(errRead_);
}

void TerminalSession::ReadAvailable(int timeoutMs) {
  pollfd fds[2] = {{master_, POLLIN, 0}, {errRead_, POLLIN, 0}};
  if (poll(fds, 2, timeoutMs) <= 0) return;
  char buffer[4096];
  if (fds[0].revents & POLLIN) {
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n > 0) shown_.append(buffer, static_cast<std::size_t>(n));
  }
  // A closed pipe may report only POLLHUP or POLLERR; the read then returns 0, and after the close
  // poll skips the -1 entry.
  if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
    const ssize_t n = read(errRead_, buffer, sizeof buffer);
    if (n > 0) {
      err_.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      // At its end: an open pipe would keep poll answering at once.
      CloseIfOpen(errRead_);
    }
  }
}

bool TerminalSession::WaitFor(std::string_view text, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    // Searching from matched_ makes a repeated prompt count again: with "x? x?" shown and the
    // first match taken, the next WaitFor("x?") finds the second.
    const std::size_t at = shown_.find(text, matched_);
    if (at != std::string::npos) {
      matched_ = at + text.size();
      return true;
    }
    ReadAvailable(20);
  }
  return false;
}

void TerminalSession::Type(std::string_view bytes) {
  if (master_ >= 0 && !bytes.empty()) {
    [[maybe_unused]] const ssize_t n = write(master_, bytes.data(), bytes.size());
  }
}

bool TerminalSession::WaitForKeyRead(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    termios now{};
    // The child clearing ICANON in the slave's settings is taken as its switch to single-key
    // reads.
    if (tcgetattr(slave_, &now) == 0 && (now.c_lflag & ICANON) == 0) return true;
    ReadAvailable(5);
  }
  return false;
}

void TerminalSession::Signal(int signal) {
  if (pid_ > 0) kill(pid_, signal);
}

int TerminalSession::Finish(std::chrono::milliseconds limit) {
  if (pid_ <= 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // The terminal is drained while waiting, so a child blocked writing to a full terminal can still
  // reach its end.
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      KillProcessGroup(pid_);
      pid_ = -1;
      return -1;
    }
    ReadAvailable(20);
  }
  pid_ = -1;
  endSignal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  for (int i = 0; i < 5; ++i) ReadAvailable(10);  // what it wrote last
  tcgetattr(slave_, &after_);
  // A child ended by a signal gives -1, with the signal kept for EndSignal().
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace astrotest
