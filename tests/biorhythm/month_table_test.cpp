// The day steps of the label row and their month table.
#include "biorhythm/month_table.h"

#include <gtest/gtest.h>

namespace biorhythm {
namespace {

struct LabelStepCase {
  LabelDate in;
  int februaryEntry;  // what the key loop last wrote; labels must not depend on it
  LabelDate out;
};

TEST(NextLabelDate, UsesTheLabelYearForFebruary) {
  const LabelStepCase cases[] = {
      {{2024, 2, 28}, 28, {2024, 2, 29}}, {{2024, 2, 29}, 28, {2024, 3, 1}},
      {{2023, 2, 28}, 29, {2023, 3, 1}},  {{2023, 2, 29}, 29, {2023, 3, 1}},
      {{2024, 2, 30}, 29, {2024, 3, 1}},  {{2023, 12, 31}, 28, {2024, 1, 1}},
      {{2024, 4, 30}, 28, {2024, 5, 1}},  {{65535, 12, 31}, 28, {65536, 1, 1}},
      {{2024, 13, 5}, 28, {2024, 12, 6}},
  };
  for (const LabelStepCase& c : cases) {
    MonthTable table = kStartMonthLength;
    table[1] = static_cast<std::uint8_t>(c.februaryEntry);
    const LabelDate d = NextLabelDate(c.in, table);
    EXPECT_EQ(d.year, c.out.year);
    EXPECT_EQ(d.month, c.out.month);
    EXPECT_EQ(d.day, c.out.day) << c.in.day << "." << c.in.month << "." << c.in.year;
  }
}

}  // namespace
}  // namespace biorhythm
