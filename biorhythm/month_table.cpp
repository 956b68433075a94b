// The program's month table with February set for the year shown, and the day steps forward,
// back and along the label row.
#include "biorhythm/month_table.h"

#include <algorithm>

namespace biorhythm {

namespace {

constexpr int kFebruary = 2;

int ClampMonth(int month) {
  return std::clamp(month, 1, 12);
}

// The month is clamped first, so the index stays within 0 to 11 whatever the caller passes; month
// 0 reads January and month 13 reads December.
int TableLength(const MonthTable& monthLength, int month) {
  return monthLength[static_cast<std::size_t>(ClampMonth(month) - 1)];
}

}  // namespace

// Only the February entry changes; the other eleven keep the common-year lengths of
// kStartMonthLength. ApplyKeyCommand calls this before each step, so the table fits the current
// year at the time of the step.
void SetFebruaryLength(MonthTable& monthLength, std::uint16_t year) {
  monthLength[kFebruary - 1] =
      static_cast<std::uint8_t>(calendar::JulianMonthLength(year, kFebruary));
}

Date StepDayForward(const Date& date, const MonthTable& monthLength) {
  Date d = ClampDate(date);
  // 31 December of year 0xFFFF stays put, because year + 1 would wrap the 16-bit year round to 0.
  if (d.month == 12 && d.day >= 31 && d.year == kLastYear) return d;
  d.day = static_cast<std::uint16_t>(d.day + 1);
  // For example, 28 February 2023 becomes day 29, which exceeds the table's 28, so the date turns
  // into 1 March.
  if (d.day > TableLength(monthLength, d.month)) {
    d.day = 1;
    if (d.month == 12) {
      d.month = 1;
      d.year = static_cast<std::uint16_t>(d.year + 1);
    } else {
      d.month = static_cast<std::uint16_t>(d.month + 1);
    }
  }
  return d;
}

Date StepDayBack(const Date& date, const MonthTable& monthLength) {
  Date d = ClampDate(date);
  // 1 January of year 0 stays put, because year - 1 would wrap to 65535.
  if (d.month == 1 && d.day == 1 && d.year == 0) return d;
  if (d.day > 1) {
    d.day = static_cast<std::uint16_t>(d.day - 1);
    return d;
  }
  if (d.month == 1) {
    d.month = 12;
    d.year = static_cast<std::uint16_t>(d.year - 1);
  } else {
    d.month = static_cast<std::uint16_t>(d.month - 1);
  }
  // The last day of the previous month comes from the table, so 1 March gives the February length
  // set for the year shown.
  d.day = static_cast<std::uint16_t>(TableLength(monthLength, d.month));
  return d;
}

LabelDate NextLabelDate(const LabelDate& date, const MonthTable& monthLength) {
  LabelDate d = date;
  d.month = ClampMonth(d.month);
  d.day += 1;
  // February is worked out from the label's own year, because the row can cross into the next
  // year; a row running from December 2023 into February 2024 gets 29 days, whatever the table
  // holds.
  const int length = d.month == kFebruary ? calendar::JulianMonthLength(d.year, kFebruary)
                                          : TableLength(monthLength, d.month);
  if (d.day > length) {
    d.day = 1;
    d.month += 1;
    if (d.month > 12) {
      d.month = 1;
      d.year += 1;
    }
  }
  return d;
}

}  // namespace biorhythm
