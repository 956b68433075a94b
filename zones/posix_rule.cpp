// Parsing and evaluating the POSIX TZ rule at the end of a zone's data file.
#include "zones/posix_rule.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zones {

namespace {

constexpr int kMaxOffsetHours = 24;     // a zone's offset, as POSIX allows
constexpr int kMaxRuleTimeHours = 167;  // a change's time of day, as data files allow
constexpr int kDaysPerWeek = 7;
constexpr int kWeekdayOfDayZero = 4;  // 1970-01-01 was a Thursday
constexpr int kLastWeek = 5;

// Reads characters off the front of a text.
struct Reader {
  std::string_view text;
  bool AtEnd() const { return text.empty(); }
  char Peek() const { return text.empty() ? '\0' : text.front(); }
  bool Take(char c) {
    if (Peek() != c || text.empty()) return false;
    text.remove_prefix(1);
    return true;
  }
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A whole number of at most `maxDigits` digits.
bool ReadNumber(Reader& r, int maxDigits, int& value) {
  value = 0;
  int digits = 0;
  while (IsDigit(r.Peek()) && digits < maxDigits) {
    value = value * 10 + (r.Peek() - '0');
    r.text.remove_prefix(1);
    ++digits;
  }
  return digits > 0;
}

// "EST", or "<+0545>" for a name with signs and digits.
bool ReadName(Reader& r, std::string& name) {
  name.clear();
  if (r.Take('<')) {
    while (!r.AtEnd() && r.Peek() != '>') {
      name += r.Peek();
      r.text.remove_prefix(1);
    }
    return r.Take('>') && !name.empty();
  }
  while (IsAlpha(r.Peek())) {
    name += r.Peek();
    r.text.remove_prefix(1);
  }
  return name.size() >= 3;
}

// [+|-]hh[:mm[:ss]] as seconds, hours at most `maxHours`.
bool ReadClock(Reader& r, int maxHours, int& seconds) {
  int sign = 1;
  if (r.Take('-')) {
    sign = -1;
  } else {
    r.Take('+');
  }
  int hours = 0;
  int minutes = 0;
  int secs = 0;
  if (!ReadNumber(r, 3, hours) || hours > maxHours) return false;
  if (r.Take(':')) {
    if (!ReadNumber(r, 2, minutes) || minutes > 59) return false;
    if (r.Take(':') && (!ReadNumber(r, 2, secs) || secs > 59)) return false;
  }
  seconds = sign * (hours * kSecondsPerHour + minutes * 60 + secs);
  return true;
}

bool ReadRuleDate(Reader& r, RuleDate& date) {
  if (r.Take('M')) {
    date.kind = RuleDate::Kind::kMonthWeekDay;
    if (!ReadNumber(r, 2, date.month) || date.month < 1 || date.month > 12) return false;
    if (!r.Take('.') || !ReadNumber(r, 1, date.week) || date.week < 1 || date.week > kLastWeek) {
      return false;
    }
    if (!r.Take('.') || !ReadNumber(r, 1, date.weekday) || date.weekday > 6) return false;
  } else if (r.Take('J')) {
    date.kind = RuleDate::Kind::kJulianDay;
    if (!ReadNumber(r, 3, date.day) || date.day < 1 || date.day > 365) return false;
  } else {
    date.kind = RuleDate::Kind::kZeroBasedDay;
    if (!ReadNumber(r, 3, date.day) || date.day > 365) return false;
  }
  if (r.Take('/')) return ReadClock(r, kMaxRuleTimeHours, date.seconds);
  return true;
}

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

bool IsLeapYear(std::int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int MonthDays(std::int64_t year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// The year of the proleptic Gregorian calendar a day count falls in.
std::int64_t YearOfDays(std::int64_t days) {
  // Counted in 400-year eras from 0000-03-01, where each era has the same 146097 days.
  const std::int64_t shifted = days + 719468;
  const std::int64_t era = FloorDivide(shifted, 146097);
  const std::int64_t dayOfEra = shifted - era * 146097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  return yearOfEra + era * 400 + (monthFromMarch >= 10 ? 1 : 0);
}

// The day (count from 1970) on which a rule date falls in a year.
std::int64_t RuleDay(const RuleDate& date, std::int64_t year) {
  const std::int64_t newYear = DaysFromCivil(year, 1, 1);
  switch (date.kind) {
    case RuleDate::Kind::kJulianDay:
      return newYear + date.day - 1 + (IsLeapYear(year) && date.day >= 60 ? 1 : 0);
    case RuleDate::Kind::kZeroBasedDay:
      return newYear + date.day;
    case RuleDate::Kind::kMonthWeekDay:
      break;
  }
  const std::int64_t first = DaysFromCivil(year, date.month, 1);
  const auto firstWeekday = static_cast<int>(
      first - FloorDivide(first + kWeekdayOfDayZero, kDaysPerWeek) * 7 + kWeekdayOfDayZero);
  std::int64_t day = first + (date.weekday - firstWeekday + kDaysPerWeek) % kDaysPerWeek +
                     (date.week - 1) * kDaysPerWeek;
  while (day >= first + MonthDays(year, date.month)) day -= kDaysPerWeek;
  return day;
}

struct Change {
  std::int64_t at = 0;  // the instant, seconds since 1970 UT
  bool toDaylight = false;
};

}  // namespace

std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  // Counted in 400-year eras from 0000-03-01, so that 29 February ends a year.
  const std::int64_t y = month <= 2 ? year - 1 : year;
  const std::int64_t era = FloorDivide(y, 400);
  const std::int64_t yearOfEra = y - era * 400;
  const int monthFromMarch = month > 2 ? month - 3 : month + 9;
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

std::optional<PosixRule> ParsePosixRule(std::string_view text) {
  Reader r{text};
  PosixRule rule;
  int west = 0;
  if (!ReadName(r, rule.standardName) || !ReadClock(r, kMaxOffsetHours, west)) return {};
  rule.standardOffset = -west;
  if (r.AtEnd()) return rule;
  if (!ReadName(r, rule.daylightName)) return {};
  rule.hasDaylight = true;
  rule.daylightOffset = rule.standardOffset + kSecondsPerHour;
  if (r.Peek() != ',') {
    if (!ReadClock(r, kMaxOffsetHours, west)) return {};
    rule.daylightOffset = -west;
  }
  if (!r.Take(',') || !ReadRuleDate(r, rule.daylightStart)) return {};
  if (!r.Take(',') || !ReadRuleDate(r, rule.daylightEnd)) return {};
  if (!r.AtEnd()) return {};
  return rule;
}

namespace {

// The rule's changes of the three years around an instant, in order: they cover every offset
// and change time a rule can give.
std::array<Change, 6> ChangesAround(const PosixRule& rule, std::int64_t unixSeconds) {
  const std::int64_t year = YearOfDays(FloorDivide(unixSeconds, kSecondsPerDay));
  std::array<Change, 6> changes{};
  std::size_t n = 0;
  for (std::int64_t y = year - 1; y <= year + 1; ++y) {
    changes[n++] = {RuleDay(rule.daylightStart, y) * kSecondsPerDay + rule.daylightStart.seconds -
                        rule.standardOffset,
                    true};
    changes[n++] = {RuleDay(rule.daylightEnd, y) * kSecondsPerDay + rule.daylightEnd.seconds -
                        rule.daylightOffset,
                    false};
  }
  std::sort(changes.begin(), changes.end(),
            [](const Change& a, const Change& b) { return a.at < b.at; });
  return changes;
}

}  // namespace

RuleOffset RuleOffsetAt(const PosixRule& rule, std::int64_t unixSeconds) {
  const RuleOffset standard{rule.standardOffset, rule.standardName, false};
  if (!rule.hasDaylight) return standard;
  const RuleOffset daylight{rule.daylightOffset, rule.daylightName, true};
  // The last change before the instant decides.
  const std::array<Change, 6> changes = ChangesAround(rule, unixSeconds);
  bool inDaylight = !changes.front().toDaylight;  // before the first change of the three years
  for (const Change& change : changes) {
    if (change.at > unixSeconds) break;
    inDaylight = change.toDaylight;
  }
  return inDaylight ? daylight : standard;
}

std::optional<std::int64_t> LastChangeAt(const PosixRule& rule, std::int64_t unixSeconds) {
  if (!rule.hasDaylight) return {};
  std::optional<std::int64_t> last;
  for (const Change& change : ChangesAround(rule, unixSeconds)) {
    if (change.at > unixSeconds) break;
    last = change.at;
  }
  return last;
}

}  // namespace zones
