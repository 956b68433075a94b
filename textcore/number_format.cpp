// Fixed-point and integer texts; see number_format.h.
#include "textcore/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace textcore {

namespace {

// Bounds that keep a formatted text to a sane size whatever a caller passes.
constexpr int kMaxWidth = 1024;
constexpr int kMaxDecimals = 64;

std::string PadLeft(std::string text, int width) {
  width = std::clamp(width, 0, kMaxWidth);
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

// Text of a value that has no fixed-point form.
std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Inf" : "Inf";
}

}  // namespace

std::string FormatReal(double value, int width, int decimals) {
  if (!std::isfinite(value)) return PadLeft(NonFiniteText(value), width);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  // An exact zero prints without a sign; with no decimals the value is a rounded integer,
  // and an integer has no negative zero either.
  if (decimals == 0) value = std::nearbyint(value);
  if (value == 0) value = 0.0;
  // printf expands the binary value exactly and breaks exact ties to even.
  int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
  return PadLeft(std::move(text), width);
}

std::string FormatInt(long long value, int width) {
  return PadLeft(std::to_string(value), width);
}

}  // namespace textcore
