// Texts written in UTF-8 become the programs' bytes while compiling: the bytes of the
// character table, the same the conversion of typed text makes.
#include "textcore/cp437_literal.h"

#include <gtest/gtest.h>

#include <string_view>

#include "textcore/charset.h"

namespace {

using textcore::literals::operator""_cp437;

// The Romanian letters and the degree sign take their bytes and everything else stays.
static_assert(std::string_view("Numărul nu este în tabel"_cp437) ==
              "Num\x85rul nu este \x8Cn tabel");
static_assert(std::string_view("România, 30° \"1\" `"_cp437) == "Rom\x83nia, 30\xF8 \"1\" `");
static_assert(std::string_view(textcore::kDegreeSign) == "\xF8");
// Any character of the table converts, not only the letters the texts use today.
static_assert(std::string_view("Ç─ß\u00A0"_cp437) == "\x80\xC4\xE1\xFF");
// One byte per character and a closing zero, so the text also reads as a C string.
static_assert(sizeof("Săgetător"_cp437) == 10);
static_assert(std::string_view(""_cp437).empty());

// A character the table lacks stops the build; cp437_literal_refused.cpp is compiled by the
// tests to show it.

struct ConvertedText {
  std::string_view converted;
  std::string_view utf8;
};

TEST(Cp437Literal, MakesTheBytesTypedTextBecomes) {
  const ConvertedText cases[] = {
      {"Data va fi dată pe stil nou"_cp437, "Data va fi dată pe stil nou"},
      {"Râmnicu Vâlcea"_cp437, "Râmnicu Vâlcea"},
      {"Increde-te în instincte."_cp437, "Increde-te în instincte."},
      {"Long.26°10'E"_cp437, "Long.26°10'E"},
  };
  for (const ConvertedText& c : cases) {
    EXPECT_EQ(c.converted, textcore::Utf8ToCp437(c.utf8)) << c.utf8;
  }
}

}  // namespace
