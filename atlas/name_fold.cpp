// Folding place names for matching; see name_fold.h.
#include "atlas/name_fold.h"

#include <array>

#include "textcore/charset.h"

namespace atlas {

namespace {

// The plain letter of each code point of a block, in order: '*' for a letter that folds to
// two (kLigatures), '?' for a character kept as it is, ' ' for a sign that separates words.
struct FoldBlock {
  char32_t first;
  std::string_view letters;
};

// clang-format off
constexpr std::array<FoldBlock, 3> kFoldBlocks = {{
    // U+00C0 Latin-1 letters and U+0100 Latin Extended-A.
    {0x00C0, "aaaaaa*ceeeeiiiidnooooo ouuuuy**aaaaaa*ceeeeiiiidnooooo ouuuuy*y"
             "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkklllllll"
             "lllnnnnnn*nnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs"},
    // U+0180 Latin Extended-B.
    {0x0180, "????????????????????????????????oo?????????????uu???????????????"
             "?????????????aaiioouuuuuuuuuu?aaaa????ggkkoooo??j???gg??nnaa????"
             "aaaaeeeeiiiioooorrrruuuusstt??hh??????aaeeooooooooyy????????????"
             "????????????????"},
    // U+1E00 Latin Extended Additional (Vietnamese among others).
    {0x1E00, "aabbbbbbccddddddddddeeeeeeeeeeffgghhhhhhhhhhiiiikkkkkkllllllllmm"
             "mmmmnnnnnnnnoooooooopppprrrrrrrrssssssssssttttttttuuuuuuuuuuvvvv"
             "wwwwwwwwwwxxxxyyzzzzzzhtwy?s????aaaaaaaaaaaaaaaaaaaaaaaaeeeeeeee"
             "eeeeeeeeiiiioooooooooooooooooooooooouuuuuuuuuuuuuuyyyyyyyy??????"},
}};
// clang-format on

struct Ligature {
  char32_t character;
  std::string_view letters;
};
constexpr std::array<Ligature, 12> kLigatures = {{
    {0x00C6, "ae"},
    {0x00E6, "ae"},
    {0x00DE, "th"},
    {0x00FE, "th"},
    {0x00DF, "ss"},
    {0x0152, "oe"},
    {0x0153, "oe"},
    {0x0132, "ij"},
    {0x0133, "ij"},
    {0x0149, "n"},
    {0x1E9E, "ss"},
    {0x2019, " "},  // ’ as an apostrophe
}};

bool IsSeparator(char32_t c) {
  return c == ' ' || c == '-' || c == '\'' || c == '.' || c == '_' || c == '\t' || c == '`' ||
         c == 0x2010 || c == 0x2011 || c == 0x2013 || c == 0x2018;
}

// The folded text of one character; empty when it is kept as it is.
std::string_view PlainLetters(char32_t c) {
  for (const Ligature& l : kLigatures) {
    if (l.character == c) return l.letters;
  }
  for (const FoldBlock& block : kFoldBlocks) {
    if (c < block.first || c >= block.first + block.letters.size()) continue;
    const std::string_view letter = block.letters.substr(c - block.first, 1);
    if (letter == "?") return {};
    if (letter == "*") return {};  // every two-letter fold is listed above
    return letter;
  }
  return {};
}

void AppendSpace(std::string& out) {
  if (!out.empty() && out.back() != ' ') out += ' ';
}

}  // namespace

std::string FoldName(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const textcore::Utf8Character d = textcore::DecodeUtf8(utf8.substr(i));
    const std::string_view bytes = utf8.substr(i, d.length);
    i += d.length;
    if (!d.valid) continue;
    const char32_t c = d.character;
    if (IsSeparator(c)) {
      AppendSpace(out);
    } else if (c < 0x80) {
      const char a = static_cast<char>(c);
      if (a >= 'A' && a <= 'Z') {
        out += static_cast<char>(a - 'A' + 'a');
      } else if ((a >= 'a' && a <= 'z') || (a >= '0' && a <= '9')) {
        out += a;
      }  // other ASCII signs (commas, brackets) carry nothing for matching
    } else if (const std::string_view plain = PlainLetters(c); !plain.empty()) {
      if (plain == " ") {
        AppendSpace(out);
      } else {
        out += plain;
      }
    } else {
      out += bytes;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool IsPlainFold(std::string_view folded) {
  for (const char c : folded) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return !folded.empty();
}

}  // namespace atlas
