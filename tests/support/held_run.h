// A program held at one of its key waits in a headless run, for the tests that interrupt it
// there: the snapshot of that wait is a FIFO the test keeps full, so the program stops while
// writing it, with everything before the wait done and nothing after it begun.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/run_program.h"

namespace astrotest {

class HeldRun {
 public:
  // Starts `command` headless with `input` on standard input and the keys `keys`, to be held
  // at key wait `wait` (1: the first).
  HeldRun(const std::vector<std::string>& command, const std::string& input,
          const std::string& keys, int wait);
  ~HeldRun();
  HeldRun(const HeldRun&) = delete;
  HeldRun& operator=(const HeldRun&) = delete;

  // Waits until the program stands at the wait; false when it is not there in time.
  bool WaitUntilHeld(std::chrono::milliseconds limit = std::chrono::seconds(20));
  // Sends `signal` to the program, waits for its end (killing it at the limit) and gives
  // what it wrote and how it ended.
  ProgramRun End(int signal, std::chrono::milliseconds limit = std::chrono::seconds(20));

 private:
  TempFolder folder_;
  std::string heldName_;  // the snapshot's name at the wait
  int fifo_ = -1;         // the test's end of that snapshot, full
  int watch_ = -1;        // told when the program opens a file in the snapshot folder
  pid_t pid_ = -1;
};

}  // namespace astrotest
