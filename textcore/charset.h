// The single-byte character set of the programs' texts, and its Unicode characters: for
// showing texts on a UTF-8 terminal, reading what is typed there or in the window, and
// finding the font glyph of each byte. It is code page 437 with one change: the texts write
// the Romanian ă as byte 0x85, so that byte is ă (â 0x83 and î 0x8C are the code page's own).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace textcore {

// The Unicode character of each byte, eight to a row (the bytes below 0x20 are the
// code page's pictures; the console passes them through unchanged).
inline constexpr std::array<char32_t, 256> kCodePage437 = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x0103, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// One character decoded from the front of UTF-8 bytes. `length` bytes were taken (at
// least 1 unless the bytes were empty); `valid` is false for a byte that cannot start a
// sequence, a sequence cut short (then `length` stops before the byte that broke it), an
// overlong form and anything beyond U+10FFFF.
// Both this and Cp437Byte are constexpr so that texts written in UTF-8 can become the
// programs' bytes while compiling (cp437_literal.h).
struct Utf8Character {
  char32_t character = 0;
  std::size_t length = 0;
  bool valid = false;
};
constexpr Utf8Character DecodeUtf8(std::string_view bytes);

// The code page byte of a Unicode character: below U+0080 the character itself, else the
// upper byte that shows it; -1 when the code page lacks it.
constexpr int Cp437Byte(char32_t c);

// Letters the set has no byte for, typed as the plain letter they are written with in
// Romanian texts that lack them: s and t with comma or cedilla, the capitals with breve
// and circumflex, and à, whose code page 437 byte 0x85 shows ă here.
struct PlainLetter {
  char32_t character;
  char plain;
};
inline constexpr std::array<PlainLetter, 12> kPlainLetters = {{
    {0x0219, 's'},  // ș
    {0x015F, 's'},  // ş
    {0x0218, 'S'},  // Ș
    {0x015E, 'S'},  // Ş
    {0x021B, 't'},  // ț
    {0x0163, 't'},  // ţ
    {0x021A, 'T'},  // Ț
    {0x0162, 'T'},  // Ţ
    {0x0102, 'A'},  // Ă
    {0x00C2, 'A'},  // Â
    {0x00CE, 'I'},  // Î
    {0x00E0, 'a'},  // à
}};

// The byte a typed character becomes: the byte that shows it, else its plain letter
// (kPlainLetters), else -1.
int TypedByte(char32_t c);

// The bytes with the Romanian letters written as plain letters (ă â → a, î → i), for a
// terminal that cannot show them; every other byte stays.
std::string PlainRomanian(std::string_view bytes);

// The bytes with every byte above 0x7F replaced by the UTF-8 form of its character.
std::string Cp437ToUtf8(std::string_view bytes);

// UTF-8 text as code page bytes, each character as TypedByte makes it: a character with
// neither a byte nor a plain letter, or a malformed sequence, becomes '?'.
std::string Utf8ToCp437(std::string_view text);

namespace utf8_detail {

// Length of the sequence a lead byte starts (0 for a byte that cannot lead), and the
// smallest character that needs that length, to refuse overlong forms.
constexpr int SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

inline constexpr std::array<char32_t, 5> kSmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};

constexpr bool IsContinuation(char b) {
  return (static_cast<std::uint8_t>(b) & 0xC0) == 0x80;
}

}  // namespace utf8_detail

constexpr Utf8Character DecodeUtf8(std::string_view bytes) {
  if (bytes.empty()) return {};
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  const int length = utf8_detail::SequenceLength(lead);
  if (length == 1) return {lead, 1, true};
  if (length == 0) return {lead, 1, false};  // a stray continuation or a byte that never leads
  char32_t c = lead & (0x7F >> length);
  std::size_t taken = 1;
  while (taken < static_cast<std::size_t>(length) && taken < bytes.size() &&
         utf8_detail::IsContinuation(bytes[taken])) {
    c = (c << 6) | (static_cast<std::uint8_t>(bytes[taken]) & 0x3F);
    ++taken;
  }
  const bool whole = taken == static_cast<std::size_t>(length) &&
                     c >= utf8_detail::kSmallestOfLength[length] && c <= 0x10FFFF;
  return {c, taken, whole};
}

constexpr int Cp437Byte(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (std::size_t byte = 0x80; byte < kCodePage437.size(); ++byte) {
    if (kCodePage437[byte] == c) return static_cast<int>(byte);
  }
  return -1;
}

}  // namespace textcore
