// The character set's characters on a UTF-8 terminal and back, and typed letters it lacks.
#include "textcore/charset.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

TEST(Cp437, AsciiPassesUnchanged) {
  std::string ascii;
  for (int b = 0; b < 0x80; ++b) ascii += static_cast<char>(b);
  EXPECT_EQ(textcore::Cp437ToUtf8(ascii), ascii);
  EXPECT_EQ(textcore::Utf8ToCp437(ascii), ascii);
}

TEST(Cp437, EveryUpperByteSurvivesTheRoundTrip) {
  for (int b = 0x80; b <= 0xFF; ++b) {
    std::string byte(1, static_cast<char>(b));
    std::string shown = textcore::Cp437ToUtf8(byte);
    EXPECT_GE(shown.size(), 2u) << std::hex << b;
    EXPECT_EQ(textcore::Utf8ToCp437(shown), byte) << std::hex << b;
  }
}

TEST(Cp437, KnownCharacters) {
  EXPECT_EQ(textcore::Cp437ToUtf8("\x80\x83\x85\x8C\xB0\xC4\xE1\xF8\xFF"),
            "\xC3\x87\xC3\xA2\xC4\x83\xC3\xAE\xE2\x96\x91\xE2\x94\x80\xC3\x9F\xC2\xB0\xC2\xA0");
}

// Romanian text as the programs' bytes and as UTF-8.
struct RomanianText {
  std::string_view bytes;
  std::string_view utf8;
};

void PrintTo(const RomanianText& c, std::ostream* os) {
  *os << '"' << c.utf8 << '"';
}

class ShownRomanianTest : public testing::TestWithParam<RomanianText> {};

// The programs' Romanian words, as they read on a UTF-8 terminal.
TEST_P(ShownRomanianTest, ShowsTheRomanianLetters) {
  EXPECT_EQ(textcore::Cp437ToUtf8(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Words, ShownRomanianTest,
    testing::Values(RomanianText{"dat\x85", "dat\xC4\x83"},                        // dată
                    RomanianText{"adaug\x85", "adaug\xC4\x83"},                    // adaugă
                    RomanianText{"Bac\x85u", "Bac\xC4\x83u"},                      // Bacău
                    RomanianText{"Fecioar\x85", "Fecioar\xC4\x83"},                // Fecioară
                    RomanianText{"T\x83rgu Jiu", "T\xC3\xA2rgu Jiu"},              // Târgu Jiu
                    RomanianText{"\x8Cn tabel", "\xC3\xAEn tabel"},                // în tabel
                    RomanianText{"S\x85get\x85tor", "S\xC4\x83get\xC4\x83tor"}));  // Săgetător

class TypedLetterTest : public testing::TestWithParam<RomanianText> {};

TEST_P(TypedLetterTest, BecomesItsByteOrItsPlainLetter) {
  EXPECT_EQ(textcore::Utf8ToCp437(GetParam().utf8), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Romanian, TypedLetterTest,
    testing::Values(
        // The letters the set has.
        RomanianText{"\x85", "\xC4\x83"}, RomanianText{"\x83", "\xC3\xA2"},  // ă â
        RomanianText{"\x8C", "\xC3\xAE"},                                    // î
        // Comma below and cedilla, small and capital.
        RomanianText{"s", "\xC8\x99"}, RomanianText{"s", "\xC5\x9F"},  // ș ş
        RomanianText{"t", "\xC8\x9B"}, RomanianText{"t", "\xC5\xA3"},  // ț ţ
        RomanianText{"S", "\xC8\x98"}, RomanianText{"S", "\xC5\x9E"},  // Ș Ş
        RomanianText{"T", "\xC8\x9A"}, RomanianText{"T", "\xC5\xA2"},  // Ț Ţ
        // Capitals with breve and circumflex.
        RomanianText{"A", "\xC4\x82"}, RomanianText{"A", "\xC3\x82"},  // Ă Â
        RomanianText{"I", "\xC3\x8E"},                                 // Î
        // à has no byte: 0x85, its byte in code page 437, shows ă.
        RomanianText{"a", "\xC3\xA0"},
        // Whole names, as typed for the biorhythm.
        RomanianText{"Stefan Anuta",
                     "\xC8\x98tefan \xC4\x82nu\xC8\x9B"
                     "a"},
        RomanianText{"Stef\x85nescu-Inv\x83rtet",
                     "\xC5\x9Etef\xC4\x83nescu-\xC3\x8Env\xC3\xA2rte\xC5\xA3"}));

TEST(PlainRomanian, WritesOnlyTheRomanianLettersAsPlainLetters) {
  EXPECT_EQ(textcore::PlainRomanian("Data va fi dat\x85; \x8Cn C\x83mpulung"),
            "Data va fi data; in Campulung");
  // Every other byte, upper ones included, stays as it is.
  std::string others;
  for (int b = 0; b <= 0xFF; ++b) {
    if (b != 0x83 && b != 0x85 && b != 0x8C) others += static_cast<char>(b);
  }
  EXPECT_EQ(textcore::PlainRomanian(others), others);
}

TEST(Cp437, MissingOrMalformedCharactersBecomeQuestionMarks) {
  // Letters of other languages the set lacks have no plain stand-in.
  EXPECT_EQ(textcore::Utf8ToCp437("\xC5\x91\xC4\x8D\xC5\x82"), "???");  // ő č ł
  EXPECT_EQ(textcore::Utf8ToCp437("\xF0\x9F\x98\x80!"), "?!");          // an emoji
  EXPECT_EQ(textcore::Utf8ToCp437("a\xC3"), "a?");                      // cut short
  EXPECT_EQ(textcore::Utf8ToCp437("\xC0\xAF"
                                  "b"),
            "??b");                                       // overlong form
  EXPECT_EQ(textcore::Utf8ToCp437("\x80z"), "?z");        // stray continuation
  EXPECT_EQ(textcore::Utf8ToCp437("\xE0\x80\xAF"), "?");  // overlong, 3 bytes
  EXPECT_EQ(textcore::Utf8ToCp437("\xE2\x94z"), "?z");    // cut short by the next character
}

TEST(IsUtf8, TellsUtf8FromTheSetsOwnBytes) {
  const struct {
    std::string_view bytes;
    bool utf8;
  } cases[] = {
      {"", true},
      {"Ana Pop\x1b\t", true},
      {"\xC8\x98tefan \xC8\x9A\xC4\x83ranu", true},  // Ștefan Țăranu
      {"\xF0\x9F\x98\x80", true},                    // four bytes, beyond the set
      {"Bac\x85u", false},                           // the set's own ă
      {"\x83\x8C", false},                           // â î in the set
      {"a\xC3", false},                              // cut short at the end
      {"\xC3z", false},                              // cut short by a letter
      {"\xC0\xAF", false},                           // overlong
      {"\xED\xA0\x80", false},                       // a surrogate
      {"\xF4\x90\x80\x80", false},                   // beyond U+10FFFF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(textcore::IsUtf8(c.bytes), c.utf8) << "case " << &c - cases;
  }
}

struct DecodeCase {
  std::string_view bytes;
  std::size_t length;  // bytes taken
  bool valid;
  char32_t character;  // checked when valid
};

class DecodeUtf8Test : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, TakesOneCharacterFromTheFront) {
  const DecodeCase& c = GetParam();
  const textcore::Utf8Character decoded = textcore::DecodeUtf8(c.bytes);
  EXPECT_EQ(decoded.length, c.length);
  EXPECT_EQ(decoded.valid, c.valid);
  if (c.valid) {
    EXPECT_EQ(decoded.character, c.character);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeUtf8Test,
    testing::Values(
        DecodeCase{"", 0, false, 0}, DecodeCase{"Az", 1, true, 'A'},
        DecodeCase{std::string_view("\0z", 2), 1, true, 0}, DecodeCase{"\x7F", 1, true, 0x7F},
        // Shortest and longest of each length, and a byte after the character stays.
        DecodeCase{"\xC2\x80", 2, true, 0x80}, DecodeCase{"\xC3\xAEz", 2, true, 0xEE},
        DecodeCase{"\xDF\xBF", 2, true, 0x7FF}, DecodeCase{"\xE0\xA0\x80", 3, true, 0x800},
        DecodeCase{"\xE2\x94\x80", 3, true, 0x2500}, DecodeCase{"\xEF\xBF\xBF", 3, true, 0xFFFF},
        DecodeCase{"\xF0\x90\x80\x80", 4, true, 0x10000},
        DecodeCase{"\xF0\x9F\x98\x80!", 4, true, 0x1F600},
        DecodeCase{"\xF4\x8F\xBF\xBF", 4, true, 0x10FFFF},
        // Bytes that cannot start a character are taken alone.
        DecodeCase{"\x80z", 1, false, 0}, DecodeCase{"\xBF", 1, false, 0},
        DecodeCase{"\xC0\xAF", 1, false, 0}, DecodeCase{"\xC1\xBF", 1, false, 0},
        DecodeCase{"\xF5\x80\x80\x80", 1, false, 0}, DecodeCase{"\xFF", 1, false, 0},
        // Overlong forms and characters beyond U+10FFFF take their whole sequence.
        DecodeCase{"\xE0\x80\xAF", 3, false, 0}, DecodeCase{"\xE0\x9F\xBF", 3, false, 0},
        DecodeCase{"\xF0\x80\x80\xAF", 4, false, 0}, DecodeCase{"\xF0\x8F\xBF\xBF", 4, false, 0},
        DecodeCase{"\xF4\x90\x80\x80", 4, false, 0},
        // Cut short: by the end of the bytes, or before a byte that does not continue it.
        DecodeCase{"\xC3", 1, false, 0}, DecodeCase{"\xE2\x94", 2, false, 0},
        DecodeCase{"\xF0\x9F\x98", 3, false, 0}, DecodeCase{"\xE2\x94z", 2, false, 0},
        DecodeCase{"\xF0\x9F\xC3\xAE", 2, false, 0}, DecodeCase{"\xC3\xC3\xAE", 1, false, 0}));

struct ByteCase {
  char32_t character;
  int byte;
};

class Cp437ByteTest : public testing::TestWithParam<ByteCase> {};

TEST_P(Cp437ByteTest, FindsTheByteThatShowsACharacter) {
  EXPECT_EQ(textcore::Cp437Byte(GetParam().character), GetParam().byte)
      << std::hex << static_cast<unsigned>(GetParam().character);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cp437ByteTest,
    testing::Values(ByteCase{'A', 'A'}, ByteCase{'\n', '\n'}, ByteCase{0x7F, 0x7F},
                    ByteCase{0xC7, 0x80}, ByteCase{0xEE, 0x8C}, ByteCase{0xB0, 0xF8},
                    ByteCase{0xA0, 0xFF}, ByteCase{0x2500, 0xC4}, ByteCase{0x103, 0x85},
                    // Missing: à (its byte shows ă), capitals with breve, letters with comma
                    // below, the euro sign, and the pictures of the control bytes.
                    ByteCase{0xE0, -1}, ByteCase{0x102, -1}, ByteCase{0x219, -1},
                    ByteCase{0x20AC, -1}, ByteCase{0x263A, -1}, ByteCase{0x2302, -1},
                    ByteCase{0x1F600, -1}));

}  // namespace
