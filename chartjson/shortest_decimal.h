// The shortest decimal of a double, found by exact integer arithmetic for the sizes a chart's
// numbers have: the same digits std::to_chars gives (the fewest that read back to the double,
// the nearest of them, an exact tie to the even one), in about three fifths of its time.
#pragma once

#include <cstdint>

namespace chartjson {

// The double is about digits × 10^exponent; digits has no more than 17 decimal digits, and
// is 0 only for a double ShortestDecimalOf does not cover.
struct ShortestDecimal {
  std::uint64_t digits = 0;
  int exponent = 0;
};

// The shortest decimal of a positive double from 2^-26 to below 2^50 (1.5e-8 to 1.1e15); no
// digits for any other value, and on a machine without 128-bit integers.
ShortestDecimal ShortestDecimalOf(double value);

// Writes a decimal from ShortestDecimalOf whose exponent is below zero (a double that is not
// whole) as std::to_chars writes it in fixed point ("12.34", "0.001234"), and returns its end.
// Up to 32 bytes from `at` may be written.
char* WriteFixedPoint(char* at, ShortestDecimal decimal);

}  // namespace chartjson
