// Standard error held aside while the libraries under the window start. SDL, Xlib, the
// Wayland client and fontconfig write their own lines to descriptor 2 (connection errors,
// configuration warnings); beside the program's one line about a window that cannot open
// they only confuse, and after a window that opens they say nothing the user can act on.
#pragma once

#include <string>

namespace wingraph {

// From construction to destruction descriptor 2 writes into a file in memory, whose text is
// then dropped. Only for the program's thread while it waits for the library set-up, when
// no thread of the suite writes a line of its own.
class HeldStderr {
 public:
  HeldStderr();
  ~HeldStderr();
  HeldStderr(const HeldStderr&) = delete;
  HeldStderr& operator=(const HeldStderr&) = delete;

  // The first line the libraries wrote meanwhile, escaped for a message; empty for none.
  std::string FirstLine() const;

 private:
  int saved_ = -1;  // where descriptor 2 went before
  int held_ = -1;   // the file in memory
};

}  // namespace wingraph
