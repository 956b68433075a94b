// Shortest decimals by exact integer arithmetic; see shortest_decimal.h.
//
// The double m × 2^e lies between the two halfway points to its neighbours. At a decimal scale
// fine enough to tell them apart, the value and both halfway points are multiplied out exactly
// in 128 bits, then decimal digits are dropped while the interval still holds a number with
// fewer of them, remembering the last digit dropped and whether anything below it was zero, so
// that the kept digits can be rounded to the nearest, and an exact tie to the even one. The
// scale and every step are those of the usual table-driven method (which std::to_chars uses),
// so the digits are the same; only the products are made exactly instead of from a table.
#include "chartjson/shortest_decimal.h"

#include <array>
#include <bit>
#include <cstring>

namespace chartjson {

namespace {

constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1023;
constexpr std::uint64_t kExponentMask = 0x7FF;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kMantissaBits;
// The double is 4m × 2^e2 (two more bits, for the halfway points). Between these values of
// -e2 the scale drops at least two decimal digits and the power of five fits 64 bits.
constexpr int kFewestFractionBits = 5;
constexpr int kMostFractionBits = 80;

// floor(e × log10(5)), for 0 <= e <= 3528.
constexpr int Log10Pow5(int e) {
  return static_cast<int>((static_cast<std::uint32_t>(e) * 732923) >> 20);
}

template <std::size_t Count>
constexpr std::array<std::uint64_t, Count> PowersOf(std::uint64_t base) {
  std::array<std::uint64_t, Count> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < Count; ++i) powers[i] = powers[i - 1] * base;
  return powers;
}

constexpr auto kPowersOf5 = PowersOf<28>(5);
constexpr auto kPowersOf10 = PowersOf<20>(10);

constexpr std::uint64_t kHundredMillion = 100'000'000;
// Every place of a decimal's digits, zeros in front.
constexpr int kDigitPlaces = 17;
// Bytes copied at once when a number is laid out.
constexpr int kMove = 16;

constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

void PutPair(char* at, std::uint32_t pair) {
  std::memcpy(at, &kDigitPairs[2 * pair], 2);
}

// The eight digits of x < 10^8, zeros in front: four pairs, found side by side.
void PutEight(char* at, std::uint32_t x) {
  const std::uint32_t high = x / 10000;
  const std::uint32_t low = x % 10000;
  PutPair(at, high / 100);
  PutPair(at + 2, high % 100);
  PutPair(at + 4, low / 100);
  PutPair(at + 6, low % 100);
}

// The decimal digits of v (one for zero).
int DigitCount(std::uint64_t v) {
  const int bits = 64 - std::countl_zero(v | 1);
  const int guess = (bits * 1233) >> 12;  // floor(bits × log10(2)): the count, or one short
  return guess + (v >= kPowersOf10[guess] ? 1 : 0);
}

}  // namespace

ShortestDecimal ShortestDecimalOf(double value) {
#ifdef __SIZEOF_INT128__
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto ieeeExponent = static_cast<int>(bits >> kMantissaBits & kExponentMask);
  const std::uint64_t ieeeMantissa = bits & (kHiddenBit - 1);
  const int e2 = ieeeExponent - kExponentBias - kMantissaBits - 2;
  const bool negative = (bits >> 63) != 0;
  if (negative || -e2 < kFewestFractionBits || -e2 > kMostFractionBits) return {};

  // The value and its halfway points, as multiples of 2^e2.
  const std::uint64_t m2 = ieeeMantissa | kHiddenBit;
  const bool boundsBelong = m2 % 2 == 0;  // reading back rounds a halfway point to the even m2
  const std::uint64_t mv = 4 * m2;
  const std::uint64_t lowerGap = ieeeMantissa != 0 ? 2 : 1;  // closer below a power of two

  // At the scale 10^(q + e2): v × 5^i / 2^q, with i = -e2 - q, exact in 128 bits.
  const int q = Log10Pow5(-e2) - 1;
  const unsigned __int128 power = kPowersOf5[-e2 - q];
  std::uint64_t vr = static_cast<std::uint64_t>((mv * power) >> q);
  std::uint64_t vp = static_cast<std::uint64_t>(((mv + 2) * power) >> q);
  std::uint64_t vm = static_cast<std::uint64_t>(((mv - lowerGap) * power) >> q);
  // Whether vr is exact; the halfway points never are at this scale.
  bool vrIsTrailingZeros = (mv & ((std::uint64_t{1} << q) - 1)) == 0;
  bool vmIsTrailingZeros = false;

  int removed = 0;
  std::uint64_t output = 0;
  if (vrIsTrailingZeros) {
    // The value may end on a tie: follow whether every dropped digit below the last is zero.
    unsigned lastRemovedDigit = 0;
    for (;;) {
      const std::uint64_t vpDiv10 = vp / 10;
      const std::uint64_t vmDiv10 = vm / 10;
      if (vpDiv10 <= vmDiv10) break;
      const auto vmMod10 = static_cast<unsigned>(vm - 10 * vmDiv10);
      const std::uint64_t vrDiv10 = vr / 10;
      const auto vrMod10 = static_cast<unsigned>(vr - 10 * vrDiv10);
      vmIsTrailingZeros &= vmMod10 == 0;
      vrIsTrailingZeros &= lastRemovedDigit == 0;
      lastRemovedDigit = vrMod10;
      vr = vrDiv10;
      vp = vpDiv10;
      vm = vmDiv10;
      ++removed;
    }
    if (vrIsTrailingZeros && lastRemovedDigit == 5 && vr % 2 == 0) lastRemovedDigit = 4;
    const bool belowBounds = vr == vm && (!boundsBelong || !vmIsTrailingZeros);
    output = vr + (belowBounds || lastRemovedDigit >= 5 ? 1 : 0);
  } else {
    // No tie is possible: round up from half. Two digits at a time first, as most drop both.
    bool roundUp = false;
    const std::uint64_t vpDiv100 = vp / 100;
    const std::uint64_t vmDiv100 = vm / 100;
    if (vpDiv100 > vmDiv100) {
      const std::uint64_t vrDiv100 = vr / 100;
      roundUp = vr - 100 * vrDiv100 >= 50;
      vr = vrDiv100;
      vp = vpDiv100;
      vm = vmDiv100;
      removed += 2;
    }
    for (;;) {
      const std::uint64_t vpDiv10 = vp / 10;
      const std::uint64_t vmDiv10 = vm / 10;
      if (vpDiv10 <= vmDiv10) break;
      const std::uint64_t vrDiv10 = vr / 10;
      roundUp = vr - 10 * vrDiv10 >= 5;
      vr = vrDiv10;
      vp = vpDiv10;
      vm = vmDiv10;
      ++removed;
    }
    output = vr + (vr == vm || roundUp ? 1 : 0);
  }
  return {.digits = output, .exponent = q + e2 + removed};
#else
  (void)value;
  return {};
#endif
}

char* WriteFixedPoint(char* at, ShortestDecimal decimal) {
  // All seventeen places (zeros in front), then the ones that count copied in fixed-size
  // moves: the bytes past the end are scratch.
  char places[40];
  const std::uint64_t high = decimal.digits / kHundredMillion;
  places[0] = static_cast<char>('0' + high / kHundredMillion);
  PutEight(places + 1, static_cast<std::uint32_t>(high % kHundredMillion));
  PutEight(places + 9, static_cast<std::uint32_t>(decimal.digits % kHundredMillion));
  std::memset(places + kDigitPlaces, '0', sizeof places - kDigitPlaces);
  const int length = DigitCount(decimal.digits);
  const char* digits = places + kDigitPlaces - length;
  const int fraction = -decimal.exponent;
  if (fraction < length) {
    // 1234e-2: 12.34
    const int whole = length - fraction;
    std::memcpy(at, digits, kMove);
    at[whole] = '.';
    if (whole < kMove) {
      std::memcpy(at + whole + 1, digits + whole, kMove);
    } else {
      std::memcpy(at + whole + 1, digits + whole, static_cast<std::size_t>(fraction));
    }
    return at + length + 1;
  }
  // 1234e-6: 0.001234
  const int zeros = fraction - length;
  std::memcpy(at, "0.00000000000000", kMove);
  std::memcpy(at + 2 + zeros, digits, kDigitPlaces);
  return at + 2 + zeros + length;
}

}  // namespace chartjson
