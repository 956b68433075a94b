// Doubles as JSON numbers: the shortest digits std::to_chars finds, placed as a fixed-point
// number while the decimal point is near them and with an exponent beyond; see json_number.h.
#include "chartjson/json_number.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "chartjson/shortest_decimal.h"

namespace chartjson {

namespace {

// Whole doubles below this are exactly their integer, whose digits are then the shortest.
constexpr double kExactWholeLimit = 1e15;
// Between these, std::to_chars writes a double that is not whole as a fixed-point number,
// shorter than with an exponent, which is the form wanted.
constexpr double kFixedPointFrom = 1e-3;
constexpr double kFixedPointBelow = kExactWholeLimit;
// Digits that stand before the point without an exponent, at most (1e21 takes one).
constexpr int kMostWholeDigits = 21;
// A number below 10^-kMostLeadingZeros takes an exponent (0.000001 stays fixed, 1e-7 not).
constexpr int kMostLeadingZeros = 6;

// The shortest significant digits of the positive `value` in `digits` (no point), their count
// in `length`; returns the power of ten of the last digit.
int ShortestDigits(double value, char* digits, int& length) {
  char text[kLongestJsonNumber];
  const char* end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  // "d.ddde-XX" or "de+XX"
  const char* e =
      static_cast<const char*>(std::memchr(text, 'e', static_cast<std::size_t>(end - text)));
  length = 0;
  for (const char* c = text; c < e; ++c) {
    if (*c != '.') digits[length++] = *c;
  }
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  return exponent - (length - 1);
}

// "e" and the exponent, without a plus sign.
char* WriteExponent(char* at, int exponent) {
  *at++ = 'e';
  return std::to_chars(at, at + kLongestJsonNumber, exponent).ptr;
}

}  // namespace

char* WriteJsonNumber(char* at, double value) {
  // First what a chart's numbers nearly all are: not whole, in the fixed-point range.
  const double magnitude = std::fabs(value);
  if (magnitude >= kFixedPointFrom && magnitude < kFixedPointBelow &&
      magnitude != std::trunc(magnitude)) {
    const ShortestDecimal decimal = ShortestDecimalOf(magnitude);
    if (decimal.digits != 0) {
      if (value < 0) *at++ = '-';
      return WriteFixedPoint(at, decimal);
    }
    return std::to_chars(at, at + kLongestJsonNumber, value).ptr;
  }
  if (value == 0) {
    if (std::signbit(value)) *at++ = '-';
    std::memcpy(at, "0.0", 3);
    return at + 3;
  }
  if (magnitude < kExactWholeLimit && value == std::trunc(value)) {
    at = std::to_chars(at, at + kLongestJsonNumber, static_cast<long long>(value)).ptr;
    std::memcpy(at, ".0", 2);
    return at + 2;
  }
  if (value < 0) {
    *at++ = '-';
    value = -value;
  }
  char digits[kLongestJsonNumber];
  int length = 0;
  const int k = ShortestDigits(value, digits, length);
  const int point =
      length + k;  // digits before the decimal point: 10^(point-1) <= value < 10^point
  if (k >= 0 && point <= kMostWholeDigits) {
    // 1234e7: 12340000000.0
    std::memcpy(at, digits, static_cast<std::size_t>(length));
    std::memset(at + length, '0', static_cast<std::size_t>(k));
    std::memcpy(at + point, ".0", 2);
    return at + point + 2;
  }
  if (point > 0 && point <= kMostWholeDigits) {
    // 1234e-2: 12.34
    std::memcpy(at, digits, static_cast<std::size_t>(point));
    at[point] = '.';
    std::memcpy(at + point + 1, digits + point, static_cast<std::size_t>(length - point));
    return at + length + 1;
  }
  if (point > -kMostLeadingZeros && point <= 0) {
    // 1234e-6: 0.001234
    const int zeros = -point;
    std::memcpy(at, "0.", 2);
    std::memset(at + 2, '0', static_cast<std::size_t>(zeros));
    std::memcpy(at + 2 + zeros, digits, static_cast<std::size_t>(length));
    return at + 2 + zeros + length;
  }
  // 1e30, 1234e30: 1.234e33
  *at++ = digits[0];
  if (length > 1) {
    *at++ = '.';
    std::memcpy(at, digits + 1, static_cast<std::size_t>(length - 1));
    at += length - 1;
  }
  return WriteExponent(at, point - 1);
}

}  // namespace chartjson
