// Under the leak checker, its note on the known (suppressed) leaks of the system libraries
// goes to standard error at exit; it is not a message of the program under test.
#pragma once

#include <cstdlib>
#include <string>

namespace astrotest {

// The NAME=VALUE setting that keeps the inherited leak checker options and drops the note.
inline std::string QuietLeakReport() {
  const char* inherited = std::getenv("LSAN_OPTIONS");
  return "LSAN_OPTIONS=" + std::string(inherited ? inherited : "") + ":print_suppressions=0";
}

}  // namespace astrotest
