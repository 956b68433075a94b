// What natalchart shows around its city table, shared by the place and dialogue tests.
#pragma once

#include <string>

#include "natalchart/place.h"

namespace natalchart_test {

inline const std::string kTableQuestion =
    "Folosesti tabelul ptr. alegerea coordonatelor locului ? (1=Da,0=Nu):";
inline const std::string kHint = "\nPtr.a alege un oras apas\x85 \"1\"\n";
inline const std::string kCityPrompt = "Num\x85rul orasului:";

// The listing of entries first..last, one line each.
inline std::string Listing(int first, int last) {
  std::string text;
  for (int i = first; i <= last; ++i) {
    text += natalchart::CityListingLine(i, natalchart::kCityTable[i - 1]) + "\n";
  }
  return text;
}

}  // namespace natalchart_test
