// Number texts shared by the console report and the texts drawn on the screens.
#pragma once

#include <string>

namespace textcore {

// Fixed-point text with `decimals` decimals right-aligned in `width` columns, never cut;
// with no decimals the value is rounded to an integer, halves to even. The binary value
// is rounded exactly (ties to even). Zero never shows a minus sign. NaN gives "NaN",
// infinities "Inf" and "-Inf" (right-aligned likewise); a huge finite value gives all its
// digits.
std::string FormatReal(double value, int width, int decimals);
// An integer right-aligned in `width` columns, never cut.
std::string FormatInt(long long value, int width);

}  // namespace textcore
