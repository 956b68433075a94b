// A console over an in-memory input text and an in-memory output, for the dialogue and
// report tests.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "console/console.h"
#include "support/memory_stream.h"

namespace astrotest {

class MemoryConsole {
 public:
  explicit MemoryConsole(const std::string& input = "") : input_(input) {
    // fmemopen refuses a zero-length buffer; an empty input is a stream at its end.
    in_ =
        input_.empty() ? std::fopen("/dev/null", "r") : fmemopen(input_.data(), input_.size(), "r");
    con = console::StreamConsole(in_, out_.File());
  }
  ~MemoryConsole() { std::fclose(in_); }
  MemoryConsole(const MemoryConsole&) = delete;
  MemoryConsole& operator=(const MemoryConsole&) = delete;

  // Everything written so far.
  std::string Output() { return out_.Text(); }

  console::Console con;

 private:
  std::string input_;
  std::FILE* in_ = nullptr;
  MemoryStream out_;
};

// Bytes written so that a test name shows them on one line: "\n", "\x1b" and the like.
inline std::string Escaped(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    auto u = static_cast<unsigned char>(c);
    if (c == '\n') {
      text += "\\n";
    } else if (u < 0x20 || u >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", u);
      text += hex;
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace astrotest
