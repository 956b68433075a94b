// Place names folded for matching: case, diacritics and punctuation set aside, so that
// "București", "Bucuresti" and "BUCUREŞTI" (with a cedilla) are one name.
#pragma once

#include <string>
#include <string_view>

namespace atlas {

// Lower-case ASCII letters and digits with single spaces between words: Latin letters lose
// their marks (ș ş → s, ß → ss, æ → ae), hyphens, apostrophes, dots and underscores count
// as spaces. Characters of other scripts are kept as their UTF-8 bytes; malformed UTF-8
// bytes are dropped.
std::string FoldName(std::string_view utf8);

// Whether a folded name is plain ASCII (the atlas keeps only such alternate names).
bool IsPlainFold(std::string_view folded);

}  // namespace atlas
