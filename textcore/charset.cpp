// The programs' character set to Unicode and back; see charset.h.
#include "textcore/charset.h"

#include <cstdint>

namespace textcore {

namespace {

// Writes one to three bytes and no four-byte form, which covers every entry of kCodePage437; for
// example 0x0103 (ă) gives 0xC4 0x83.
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

}  // namespace

// The code page byte wins, and kPlainLetters is searched only for characters the code page lacks,
// so the plain letters are a lossy fallback.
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
    // The byte is compared as unsigned so that bytes above 0x7F match the case labels instead of
    // reading as negative chars.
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
    // Bytes below 0x80 are copied unchanged, control bytes included, even though the table maps
    // them to pictures.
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
    // For non-empty text, decoded.length is at least 1, so the loop always advances, and a
    // malformed sequence yields exactly one '?' for the bytes it took.
    const Utf8Character decoded = DecodeUtf8(text.substr(i));
    const int byte = decoded.valid ? TypedByte(decoded.character) : -1;
    out += byte >= 0 ? static_cast<char>(byte) : '?';
    i += decoded.length;
  }
  return out;
}

}  // namespace textcore
