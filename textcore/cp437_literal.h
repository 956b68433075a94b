// Program texts written readably in UTF-8 and turned into the programs' bytes while
// compiling: "Numărul nu este în tabel"_cp437 is the bytes of kCodePage437 that show it. A
// character the set lacks, or a byte escape that is not UTF-8, stops the build.
#pragma once

#include <cstddef>
#include <string_view>

#include "textcore/charset.h"

namespace textcore {

// The conversion reads a literal's bytes as UTF-8, which they are while the source is UTF-8
// and no other execution character set is asked of the compiler.
static_assert(std::string_view("ă") == "\xC4\x83", "string literals must be UTF-8");

// A string literal as a template argument: its bytes, the closing zero included.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N] = {};
  consteval Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
  consteval std::string_view View() const { return {bytes, N - 1}; }
};

namespace cp437_detail {

// Never defined and only called while a literal is converted: a text that reaches one is
// not a constant expression, and the compiler's message names the fault.
void CharacterMissingFromTheCharacterSet();
void TextIsNotUtf8();

// Converted bytes with a closing zero, so that they also read as a C string.
template <std::size_t N>
struct Cp437Bytes {
  char bytes[N] = {};
};

consteval std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const Utf8Character decoded = DecodeUtf8(text.substr(i));
    if (!decoded.valid) TextIsNotUtf8();
    i += decoded.length;
  }
  return count;
}

template <Utf8Literal text>
consteval auto ToCp437() {
  Cp437Bytes<CharacterCount(text.View()) + 1> out;
  std::string_view rest = text.View();
  for (std::size_t i = 0; !rest.empty(); ++i) {
    const Utf8Character decoded = DecodeUtf8(rest);
    const int byte = Cp437Byte(decoded.character);
    if (byte < 0) CharacterMissingFromTheCharacterSet();
    out.bytes[i] = static_cast<char>(byte);
    rest.remove_prefix(decoded.length);
  }
  return out;
}

// One array with static storage per distinct text.
template <Utf8Literal text>
inline constexpr auto kConverted = ToCp437<text>();

}  // namespace cp437_detail

namespace literals {

// The programs' bytes of a UTF-8 text as a static zero-ended char array, so it goes wherever
// a string literal goes: a std::string_view, a sum of std::string, a constexpr table.
template <Utf8Literal text>
consteval const auto& operator""_cp437() {
  return cp437_detail::kConverted<text>.bytes;
}

}  // namespace literals

// The degree sign written after the degrees of an angle.
inline constexpr const auto& kDegreeSign = cp437_detail::kConverted<"°">.bytes;

}  // namespace textcore
