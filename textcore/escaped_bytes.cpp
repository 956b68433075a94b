// The \xNN escaping of message bytes; see escaped_bytes.h.
#include "textcore/escaped_bytes.h"

#include <cstdio>

namespace textcore {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

// kAllButControls keeps bytes of 0x80 and above, so multi-byte UTF-8 passes through, while
// kPlainAsciiForQuotes escapes every one of them.
bool Keeps(KeptBytes kept, unsigned char byte) {
  switch (kept) {
    case KeptBytes::kAllButControls:
      return byte >= kFirstPrintable && byte != kDelete;
    case KeptBytes::kPlainAsciiForQuotes:
      return byte >= kFirstPrintable && byte < kDelete && byte != '"' && byte != '\\';
  }
  // Reached only for a value outside the enum, and then every byte is escaped.
  return false;
}

}  // namespace

std::string EscapedByte(unsigned char byte) {
  // Five chars hold the backslash, the x, two hex digits and the closing zero; for example, byte
  // 0x0A becomes "\x0A".
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  return escaped;
}

std::string EscapeBytes(std::string_view bytes, KeptBytes kept) {
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (Keeps(kept, byte)) {
      text += c;
    } else {
      text += EscapedByte(byte);
    }
  }
  return text;
}

}  // namespace textcore
