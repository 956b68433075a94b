// What every fuzz path shares: the check that aborts on a broken guarantee, the headless
// environment, the input bytes as a console whose output is watched, and the split of a
// dialogue input into window keys and console bytes.
#pragma once

#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"

namespace fuzzharness {

// Aborts with the guarantee's text when it is broken, so that the fuzzer reports a crash.
inline void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz harness: guarantee broken: %s\n", what);
  std::abort();
}

// Headless window; the key script is set per input; no files written.
inline void PrepareEnvironment() {
  setenv("WINGRAPH_DRIVER", "headless", 1);
  setenv("WINGRAPH_KEYS", "", 1);
  unsetenv("WINGRAPH_SNAPSHOTS");
}

// The bytes as a read-only stream (an empty one too, which fmemopen may refuse).
inline FILE* OpenInput(const std::uint8_t* data, std::size_t size) {
  FILE* in =
      size == 0 ? fopen("/dev/null", "rb") : fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
  Require(in != nullptr, "input stream opens");
  return in;
}

// An unbuffered output stream that checks, at every write, that the console is not in its
// input-error state: once an answer has failed, nothing more may appear.
struct WatchedOutput {
  const console::Console* con = nullptr;
  std::size_t bytes = 0;
};

inline ssize_t WatchedWrite(void* cookie, const char* /*buf*/, size_t size) {
  auto* watch = static_cast<WatchedOutput*>(cookie);
  if (size > 0 && watch->con != nullptr) {
    Require(!watch->con->inputError, "no output after the input-error state");
  }
  watch->bytes += size;
  return static_cast<ssize_t>(size);
}

inline FILE* OpenWatchedOutput(WatchedOutput& watch) {
  cookie_io_functions_t functions{};
  functions.write = WatchedWrite;
  FILE* out = fopencookie(&watch, "w", functions);
  Require(out != nullptr, "output stream opens");
  setvbuf(out, nullptr, _IONBF, 0);
  return out;
}

// A console over the input bytes whose output is watched; the flags byte picks the
// character-set conversions.
class FuzzConsole {
 public:
  FuzzConsole(const std::uint8_t* data, std::size_t size, std::uint8_t flags) {
    in_ = OpenInput(data, size);
    out_ = OpenWatchedOutput(watch_);
    con = console::StreamConsole(in_, out_);
    con.utf8Output = (flags & 1) != 0;
    con.utf8Input = (flags & 2) != 0;
    watch_.con = &con;
  }
  ~FuzzConsole() {
    watch_.con = nullptr;
    fclose(out_);
    fclose(in_);
  }
  FuzzConsole(const FuzzConsole&) = delete;
  FuzzConsole& operator=(const FuzzConsole&) = delete;

  long Position() { return ftell(in_); }

  console::Console con;

 private:
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
  WatchedOutput watch_;
};

// The layout of a dialogue input: a flags byte, a key count byte, that many window key
// codes (at most maxKeys), then the console bytes.
struct DialogueInput {
  std::uint8_t flags = 0;
  std::string keys;                        // WINGRAPH_KEYS text
  const std::uint8_t* keyCodes = nullptr;  // the keyCount codes themselves
  int keyCount = 0;
  const std::uint8_t* console = nullptr;
  std::size_t consoleSize = 0;
};

inline DialogueInput SplitDialogueInput(const std::uint8_t* data, std::size_t size, int maxKeys,
                                        bool lastCodeIsFramePass) {
  DialogueInput input;
  std::size_t pos = 0;
  if (pos < size) input.flags = data[pos++];
  int wanted = pos < size ? data[pos++] % (maxKeys + 1) : 0;
  input.keyCodes = data + pos;
  for (; wanted > 0 && pos < size; --wanted, ++pos) {
    if (!input.keys.empty()) input.keys += ',';
    if (lastCodeIsFramePass && data[pos] == 0xFF) {
      input.keys += '.';
    } else {
      input.keys += std::to_string(data[pos]);
    }
    ++input.keyCount;
  }
  input.console = data + pos;
  input.consoleSize = size - pos;
  return input;
}

}  // namespace fuzzharness
