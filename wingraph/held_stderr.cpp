// Descriptor 2 turned to a file in memory and back; see held_stderr.h.
#include "wingraph/held_stderr.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "textcore/escaped_bytes.h"

namespace wingraph {

namespace {

constexpr int kStderr = 2;
// Enough of the first line for a message; EscapeBytes cuts it shorter still.
constexpr std::size_t kFirstLineBytes = 512;

}  // namespace

HeldStderr::HeldStderr() {
  std::fflush(stderr);
  held_ = memfd_create("wingraph-stderr", MFD_CLOEXEC);
  if (held_ < 0) return;
  saved_ = fcntl(kStderr, F_DUPFD_CLOEXEC, kStderr + 1);
  if (saved_ < 0 || dup2(held_, kStderr) < 0) {
    if (saved_ >= 0) close(saved_);
    saved_ = -1;
  }
}

HeldStderr::~HeldStderr() {
  std::fflush(stderr);
  if (saved_ >= 0) {
    dup2(saved_, kStderr);
    close(saved_);
  }
  if (held_ >= 0) close(held_);
}

std::string HeldStderr::FirstLine() const {
  if (held_ < 0 || saved_ < 0) return "";
  char bytes[kFirstLineBytes];
  const ssize_t got = pread(held_, bytes, sizeof bytes, 0);
  if (got <= 0) return "";
  std::string_view text(bytes, static_cast<std::size_t>(got));
  text = text.substr(0, text.find('\n'));
  return textcore::EscapeBytes(text, textcore::KeptBytes::kAllButControls);
}

}  // namespace wingraph
