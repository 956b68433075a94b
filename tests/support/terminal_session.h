// Runs a program on a pseudo-terminal, as a user at a terminal would: the test types and
// reads what the terminal shows, so the answers asked again and Ctrl-D can be tested.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace astrotest {

class TerminalSession {
 public:
  // Starts argv with its standard input and output on a new pseudo-terminal (echo and
  // line editing on, as a shell leaves it) and its standard error on a pipe.
  TerminalSession(const std::vector<std::string>& argv, const std::vector<std::string>& env);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  bool Started() const { return pid_ > 0; }
  // Reads what the terminal shows until `text` has appeared after the last match, or the
  // time is up. True when it appeared.
  bool WaitFor(std::string_view text, std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Types the bytes ("\x04" is Ctrl-D at the start of a line).
  void Type(std::string_view bytes);
  // Waits until the program reads single keys (line editing off); false at the limit.
  bool WaitForKeyRead(std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Sends the program a signal, as the terminal does for Ctrl-C to the foreground job.
  void Signal(int signal);
  // Waits for the end of the program (killing it at the limit); its exit status, or -1.
  int Finish(std::chrono::milliseconds limit = std::chrono::seconds(10));
  // The signal that ended the program, 0 when it exited.
  int EndSignal() const { return endSignal_; }

  const std::string& Shown() const { return shown_; }  // everything the terminal showed
  const std::string& Err() const { return err_; }
  // The terminal's settings when the program started and when it ended.
  const termios& SettingsBefore() const { return before_; }
  const termios& SettingsAfter() const { return after_; }

 private:
  void ReadAvailable(int timeoutMs);

  int master_ = -1;
  int slave_ = -1;
  int errRead_ = -1;
  pid_t pid_ = -1;
  std::string shown_;
  std::size_t matched_ = 0;  // WaitFor looks past this
  std::string err_;
  termios before_{};
  termios after_{};
  int endSignal_ = 0;
};

}  // namespace astrotest
