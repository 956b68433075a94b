// The programs' character set to Unicode and back; see charset.h.
#include "textcore/charset.h"

#include <array>
#include <cstdint>

namespace textcore {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Length of the sequence a lead byte starts (0 for a byte that cannot lead), and the
// smallest character that needs that length, to refuse overlong forms.
int SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

constexpr std::array<char32_t, 5> kSmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(char b) {
  return (static_cast<std::uint8_t>(b) & 0xC0) == 0x80;
}

}  // namespace

Utf8Character DecodeUtf8(std::string_view bytes) {
  if (bytes.empty()) return {};
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  const int length = SequenceLength(lead);
  if (length == 1) return {lead, 1, true};
  if (length == 0) return {lead, 1, false};  // a stray continuation or a byte that never leads
  char32_t c = lead & (0x7F >> length);
  std::size_t taken = 1;
  while (taken < static_cast<std::size_t>(length) && taken < bytes.size() &&
         IsContinuation(bytes[taken])) {
    c = (c << 6) | (static_cast<std::uint8_t>(bytes[taken]) & 0x3F);
    ++taken;
  }
  const bool whole =
      taken == static_cast<std::size_t>(length) && c >= kSmallestOfLength[length] && c <= 0x10FFFF;
  return {c, taken, whole};
}

int Cp437Byte(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (std::size_t byte = 0x80; byte < kCodePage437.size(); ++byte) {
    if (kCodePage437[byte] == c) return static_cast<int>(byte);
  }
  return -1;
}

int TypedByte(char32_t c) {
  const int byte = Cp437Byte(c);
  if (byte >= 0) return byte;
  for (const PlainLetter& letter : kPlainLetters) {
    if (letter.character == c) return letter.plain;
  }
  return -1;
}

std::string PlainRomanian(std::string_view bytes) {
  std::string out(bytes);
  for (char& b : out) {
    switch (static_cast<std::uint8_t>(b)) {
      case 0x83:  // â
      case 0x85:  // ă
        b = 'a';
        break;
      case 0x8C:  // î
        b = 'i';
        break;
      default:
        break;
    }
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    auto u = static_cast<std::uint8_t>(b);
    if (u < 0x80) {
      out += b;
    } else {
      AppendUtf8(out, kCodePage437[u]);
    }
  }
  return out;
}

std::string Utf8ToCp437(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const Utf8Character decoded = DecodeUtf8(text.substr(i));
    const int byte = decoded.valid ? TypedByte(decoded.character) : -1;
    out += byte >= 0 ? static_cast<char>(byte) : '?';
    i += decoded.length;
  }
  return out;
}

}  // namespace textcore
