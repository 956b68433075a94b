// Atlas names turned into the programs' single-byte characters.
#include "chartplace/place_text.h"

#include "atlas/name_fold.h"
#include "textcore/charset.h"

namespace chartplace {

namespace {

// ‘ and ’, which names such as Al ‘Amārah use as letters.
constexpr char32_t kLeftQuote = 0x2018;
constexpr char32_t kRightQuote = 0x2019;
constexpr int kFirstPrintable = 0x20;
constexpr int kDelete = 0x7F;

bool StartsWord(const std::string& out) {
  return out.empty() || out.back() == ' ' || out.back() == '-' || out.back() == '\'';
}

// Whether every character is valid UTF-8 that the set shows or writes as a plain letter.
bool SetShowsAll(std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const textcore::Utf8Character decoded = textcore::DecodeUtf8(utf8.substr(i));
    if (!decoded.valid || textcore::TypedByte(decoded.character) < 0) return false;
    i += decoded.length;
  }
  return true;
}

}  // namespace

std::string ProgramBytes(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const textcore::Utf8Character decoded = textcore::DecodeUtf8(utf8.substr(i));
    const std::string_view bytes = utf8.substr(i, decoded.length);
    i += decoded.length;
    const int byte = decoded.valid ? textcore::TypedByte(decoded.character) : -1;
    if ((byte >= 0 && byte < kFirstPrintable) || byte == kDelete) {
      out += '?';  // a control byte would act on the terminal
      continue;
    }
    if (byte >= 0) {
      out += static_cast<char>(byte);
      continue;
    }
    if (decoded.valid && (decoded.character == kLeftQuote || decoded.character == kRightQuote)) {
      out += '\'';
      continue;
    }
    std::string plain = decoded.valid ? atlas::FoldName(bytes) : std::string();
    if (!atlas::IsPlainFold(plain) || plain.find(' ') != std::string::npos) {
      out += '?';  // no plain form
      continue;
    }
    if (StartsWord(out) && plain[0] >= 'a' && plain[0] <= 'z')
      plain[0] = static_cast<char>(plain[0] - 'a' + 'A');
    out += plain;
  }
  return out;
}

std::string ShownName(const atlas::Place& place) {
  if (SetShowsAll(place.name) || place.plainName.empty()) return ProgramBytes(place.name);
  return ProgramBytes(place.plainName);
}

std::string ShownPlace(const atlas::Place& place) {
  std::string text = ShownName(place) + " (";
  if (!place.region.empty()) text += ProgramBytes(place.region) + ", ";
  return text + ProgramBytes(place.country) + ")";
}

}  // namespace chartplace
