// Reading a row's date, time and numbers; see row_values.h.
#include "chartbatch/row_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "chartplace/dot_notation.h"

namespace chartbatch {

namespace {

constexpr int kYearDigits = 4;
constexpr int kHoursPerDay = 24;
constexpr int kSixty = 60;
// The dot notation's third decimal counts tenths of a minute.
constexpr int kSecondsPerTenth = 6;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A whole number of `least` to `most` digits at the front of `text`, taken off it.
bool TakeNumber(std::string_view& text, int least, int most, int& value) {
  int digits = 0;
  value = 0;
  while (digits < static_cast<int>(text.size()) && IsDigit(text[digits])) {
    if (++digits > most) return false;
    value = value * 10 + (text[digits - 1] - '0');
  }
  text.remove_prefix(digits);
  return digits >= least;
}

bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

bool ParseRowDate(std::string_view text, RowDate& date) {
  const bool beforeYearOne = TakeChar(text, '-');
  RowDate read;
  if (!TakeNumber(text, kYearDigits, kYearDigits, read.year) || !TakeChar(text, '-') ||
      !TakeNumber(text, 2, 2, read.month) || !TakeChar(text, '-') ||
      !TakeNumber(text, 2, 2, read.day) || !text.empty()) {
    return false;
  }
  if (beforeYearOne) read.year = -read.year;
  date = read;
  return true;
}

bool ParseRowTime(std::string_view text, RowTime& time) {
  RowTime read;
  if (!TakeNumber(text, 1, 2, read.hour) || !TakeChar(text, ':') ||
      !TakeNumber(text, 2, 2, read.minute)) {
    return false;
  }
  if (TakeChar(text, ':') && !TakeNumber(text, 2, 2, read.second)) return false;
  if (!text.empty() || read.hour >= kHoursPerDay || read.minute >= kSixty ||
      read.second >= kSixty) {
    return false;
  }
  time = read;
  return true;
}

bool ParseDecimal(std::string_view text, double& value) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return false;
  }
  // from_chars takes no hexadecimal; "inf" and "nan" are refused below.
  double read = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(read)) return false;
  value = read;
  return true;
}

double DotTimeOf(const RowTime& time) {
  if (time.second % kSecondsPerTenth == 0) {
    // Read as the dialogue reads what is typed: "14.305".
    char text[16];
    int length = std::snprintf(text, sizeof text, "%d.%02d", time.hour, time.minute);
    if (time.second != 0) text[length++] = static_cast<char>('0' + time.second / kSecondsPerTenth);
    double value = 0;
    std::from_chars(text, text + length, value);
    return value;
  }
  const int seconds = (time.hour * kSixty + time.minute) * kSixty + time.second;
  return chartplace::DotFromDecimal(seconds / 3600.0);
}

}  // namespace chartbatch
