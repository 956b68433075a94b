// A double as a JSON number: the text for the doubles at the edges of each form, and for
// doubles of every size that the text reads back (by strtod) to the very same double with
// no more significant digits than the fewest that do.
#include "chartjson/json_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Written(double value) {
  char text[chartjson::kLongestJsonNumber];
  const char* end = chartjson::WriteJsonNumber(text, value);
  return std::string(text, static_cast<std::size_t>(end - text));
}

// The significant digits of a number's text: leading zeros and the exponent left out.
int SignificantDigits(const std::string& text) {
  const std::string mantissa = text.substr(0, text.find('e'));
  int digits = 0;
  bool started = false;
  int trailingZeros = 0;
  for (const char c : mantissa) {
    if (c < '0' || c > '9') continue;
    if (c == '0' && !started) continue;
    started = true;
    ++digits;
    trailingZeros = c == '0' ? trailingZeros + 1 : 0;
  }
  return std::max(1, digits - trailingZeros);
}

// The fewest significant digits whose nearest decimal reads back to `value`, found by printf.
int FewestDigits(double value) {
  for (int digits = 1; digits < 17; ++digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    if (std::strtod(text, nullptr) == value) return digits;
  }
  return 17;
}

void ExpectShortestRoundTrip(double value) {
  const std::string text = Written(value);
  char* end = nullptr;
  const double read = std::strtod(text.c_str(), &end);
  ASSERT_EQ(*end, '\0') << text;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(value)) << text;
  if (value != 0) {
    EXPECT_EQ(SignificantDigits(text), FewestDigits(value)) << text;
  }
}

TEST(JsonNumber, WritesEachFormAtItsEdges) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {2.0, "2.0"},
      {-5.0, "-5.0"},
      {1980.0, "1980.0"},
      {0.1, "0.1"},
      {-26.06, "-26.06"},
      {359.99999999999994, "359.99999999999994"},
      {2444239.9166666667, "2444239.9166666665"},
      {0.001234, "0.001234"},
      {0.000001, "0.000001"},
      {0.0000012345, "0.0000012345"},
      {1e-7, "1e-7"},
      {1.5e-7, "1.5e-7"},
      {5e-324, "5e-324"},
      {2.2250738585072014e-308, "2.2250738585072014e-308"},
      {4503599627370497.0, "4503599627370497.0"},
      {1e15, "1000000000000000.0"},
      {123456789012345680.0, "123456789012345680.0"},
      {1e20, "100000000000000000000.0"},
      {1e21, "1e21"},
      {1.5e21, "1.5e21"},
      {-1.7976931348623157e308, "-1.7976931348623157e308"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written(c.value), c.text);
    ExpectShortestRoundTrip(c.value);
  }
}

// Doubles of any bits (every size, both signs), and ones like a chart's angles and days.
TEST(JsonNumber, ReadsBackWithTheFewestDigits) {
  std::mt19937_64 random(21);
  for (int i = 0; i < 50000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) ExpectShortestRoundTrip(value);
  }
  std::uniform_real_distribution<double> degrees(0, 360);
  std::uniform_int_distribution<int> powers(-12, 22);
  for (int i = 0; i < 50000; ++i) {
    const double value = degrees(random) * std::pow(10.0, powers(random));
    ExpectShortestRoundTrip(value);
    ExpectShortestRoundTrip(std::trunc(value));
  }
}

// Between 0.001 and 10^15 the digits are found by a method of our own: they must be those
// std::to_chars gives, byte for byte (what the chart files held before it), at the edges
// where the methods could part (powers of two, where the gap below is half the gap above;
// short decimals and their neighbours, where the nearest of several fewest digits counts;
// exact ties) and for doubles of any bits in the range that are not whole.
TEST(JsonNumber, WritesWhatToCharsWritesBetweenAThousandthAndTenToTheFifteen) {
  auto expectSame = [](double value) {
    const bool inRange = std::fabs(value) >= 1e-3 && std::fabs(value) < 1e15;
    if (!inRange || value == std::trunc(value)) return;  // whole ones are written as integers
    char text[64];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    ASSERT_EQ(Written(value), std::string(text, static_cast<std::size_t>(end - text)))
        << std::bit_cast<std::uint64_t>(value);
  };
  auto expectAround = [&](double value) {
    double below = value;
    double above = value;
    for (int step = 0; step < 3; ++step) {
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, 1e300);
      expectSame(below);
      expectSame(above);
      expectSame(-above);
    }
    expectSame(value);
  };
  for (int power = -10; power <= 50; ++power) expectAround(std::ldexp(1.0, power));
  for (int i = 1; i < 20000; ++i) {
    for (const double scale : {1e-3, 1e-2, 0.1, 1.0, 10.0, 1e4, 1e10}) {
      expectAround(i * scale);
      expectSame(i * scale / 7);
    }
    expectAround(i + 0.5);     // a tie at a whole number
    expectAround(i / 1024.0);  // exact binary fractions
  }
  std::mt19937_64 random(1980);
  std::uniform_int_distribution<std::uint64_t> bits(std::bit_cast<std::uint64_t>(1e-3),
                                                    std::bit_cast<std::uint64_t>(1e15));
  std::uniform_real_distribution<double> degrees(0, 360);
  for (int i = 0; i < 500000; ++i) {
    expectSame(std::bit_cast<double>(bits(random)));
    expectSame(degrees(random));
  }
}

}  // namespace
