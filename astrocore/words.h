// Small text helpers of the chart computation: names matched in any case, and the ephemeris
// library's messages, which can span lines, made one line.
#pragma once

#include <string>
#include <string_view>

namespace astrocore {

// Whether two words are the same, ASCII letters compared in any case.
inline bool SameWordAnyCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The text with its line ends as spaces and no trailing spaces.
inline std::string OneLine(const char* text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace astrocore
