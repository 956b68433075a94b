// The program's table of month lengths, whose February the key loop sets for the year shown,
// and the day steps of the key loop and of the chart's date labels that read it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "biorhythm/day_count.h"
#include "calendar/month_lengths.h"

namespace biorhythm {

// A date of the label row; its year may run one past the largest typed year.
struct LabelDate {
  std::int32_t year = 0;
  std::int32_t month = 1;
  std::int32_t day = 1;
};

// Days of the months 1 to 12 (index month - 1). The key loop rewrites the February entry.
using MonthTable = std::array<std::uint8_t, 12>;

// The table before the key loop first sets February: that of a common year.
constexpr MonthTable CommonYearMonthTable() {
  MonthTable table{};
  for (int month = 1; month <= 12; ++month) {
    table[static_cast<std::size_t>(month - 1)] =
        static_cast<std::uint8_t>(calendar::MonthLength(false, month));
  }
  return table;
}
inline constexpr MonthTable kStartMonthLength = CommonYearMonthTable();

inline constexpr std::uint16_t kLastYear = 0xFFFF;

// Sets the February entry for the given year.
void SetFebruaryLength(MonthTable& monthLength, std::uint16_t year);
// One day forward or back with the month lengths of the table. The date is first brought
// into range; the first and last days of the 16-bit year range do not move.
Date StepDayForward(const Date& date, const MonthTable& monthLength);
Date StepDayBack(const Date& date, const MonthTable& monthLength);

// The next day of the label row: February by the leap rule of the label year, the other
// months from the table.
LabelDate NextLabelDate(const LabelDate& date, const MonthTable& monthLength);

}  // namespace biorhythm
