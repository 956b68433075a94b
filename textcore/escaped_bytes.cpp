// The \xNN escaping and the cutting of message bytes; see escaped_bytes.h.
#include "textcore/escaped_bytes.h"

#include <cstdio>

namespace textcore {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr std::size_t kLongestUtf8Sequence = 4;

bool Keeps(KeptBytes kept, unsigned char byte) {
  switch (kept) {
    case KeptBytes::kAllButControls:
      return byte >= kFirstPrintable && byte != kDelete;
    case KeptBytes::kPlainAsciiForQuotes:
      return byte >= kFirstPrintable && byte < kDelete && byte != '"' && byte != '\\';
  }
  return false;
}

// The UTF-8 characters whose bytes are `prefix` and then one byte from `first` to `last`.
struct HiddenRange {
  std::string_view prefix;
  unsigned char first;
  unsigned char last;
};

// The characters a terminal does not show as themselves but obeys: they end a line or turn
// the direction of the text after them, so a value holding them could pass for another.
constexpr HiddenRange kHiddenCharacters[] = {
    {"\xC2", 0x80, 0x9F},      // U+0080..U+009F, the C1 controls
    {"\xD8", 0x9C, 0x9C},      // U+061C, the Arabic letter mark
    {"\xE2\x80", 0x8E, 0x8F},  // U+200E, U+200F, the left-to-right and right-to-left marks
    {"\xE2\x80", 0xA8, 0xAE},  // U+2028, U+2029 the separators, U+202A..U+202E embeddings
    {"\xE2\x81", 0xA6, 0xA9},  // U+2066..U+2069, the isolates
};

// The length of the hidden character starting at `at`, or 0.
std::size_t HiddenCharacterAt(std::string_view bytes, std::size_t at) {
  const std::string_view rest = bytes.substr(at);
  for (const HiddenRange& range : kHiddenCharacters) {
    const std::size_t size = range.prefix.size() + 1;
    if (rest.size() < size || !rest.starts_with(range.prefix)) continue;
    const auto last = static_cast<unsigned char>(rest[size - 1]);
    if (last >= range.first && last <= range.last) return size;
  }
  return 0;
}

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Moves a cut back to the start of the character it falls in (at most a character's length,
// so bytes that are no UTF-8 are cut where asked).
std::size_t CutBefore(std::string_view bytes, std::size_t cut) {
  for (std::size_t back = 0; back + 1 < kLongestUtf8Sequence && cut > 0; ++back) {
    if (!IsContinuationByte(bytes[cut])) break;
    --cut;
  }
  return cut;
}

// Moves a cut on to the start of the next character.
std::size_t CutAfter(std::string_view bytes, std::size_t cut) {
  for (std::size_t on = 0; on + 1 < kLongestUtf8Sequence && cut < bytes.size(); ++on) {
    if (!IsContinuationByte(bytes[cut])) break;
    ++cut;
  }
  return cut;
}

void AppendEscaped(std::string& text, std::string_view bytes, KeptBytes kept) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t hidden = kept == KeptBytes::kAllButControls ? HiddenCharacterAt(bytes, i) : 0;
    if (hidden > 0) {
      for (std::size_t j = 0; j < hidden; ++j) {
        text += EscapedByte(static_cast<unsigned char>(bytes[i + j]));
      }
      i += hidden;
      continue;
    }
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (Keeps(kept, byte)) {
      text += bytes[i];
    } else {
      text += EscapedByte(byte);
    }
    ++i;
  }
}

}  // namespace

std::string EscapedByte(unsigned char byte) {
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  return escaped;
}

std::string EscapeBytes(std::string_view bytes, KeptBytes kept) {
  std::string text;
  if (bytes.size() <= kLongestShownBytes) {
    AppendEscaped(text, bytes, kept);
    return text;
  }
  const std::size_t headEnd = CutBefore(bytes, kShownHeadBytes);
  const std::size_t tailStart = CutAfter(bytes, bytes.size() - kShownTailBytes);
  AppendEscaped(text, bytes.substr(0, headEnd), kept);
  text += kCutMark;
  AppendEscaped(text, bytes.substr(tailStart), kept);
  return text;
}

}  // namespace textcore
