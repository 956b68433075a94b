/*
 * Checks the one-line text that BuildClockLine makes from a model time. The line holds the
 * weekday, the date and a twelve-hour time in which exact noon and midnight are named. It ends
 * with an age after "=> Zuren:", counted from PersonBirthDate or from a birth date passed in.
 * Cases are written as local clock readings and turned into model time through ModelTimeOfClock.
 */
#include "planetarium/clock_line.h"

#include <gtest/gtest.h>

#include "planetarium/model_time.h"

namespace planetarium {
namespace {

// The model time at a local clock reading.
double At(int year, int month, int day, int hour, int minute, int second) {
  return ModelTimeOfClock({{year, month, day}, hour, minute, second});
}

TEST(ClockLineTest, EpochAndTheEveningBefore) {
  // Model time 0 is Saturday 1 February 1997 at 8 am. Going back 7/12 of a day is 14 hours
  // earlier, which is 6 pm the evening before.
  EXPECT_EQ(BuildClockLine(0.0), "Sambata  1 Februarie 1997  8: 0: 0  am  => Zuren: 16.");
  EXPECT_EQ(BuildClockLine(-7.0 / 12.0), "Vineri 31 Ianuarie 1997  6: 0: 0  pm  => Zuren: 16.");
}

struct LineCase {
  double t;
  const char* line;
};

TEST(ClockLineTest, TwelveHourClock) {
  // Hours 0 and 12 both read as 12, but only the exact minute is named Miezul noptii or Miezul
  // zilei; 0:30 falls back to am. Minutes and seconds are padded with a space, as in "10: 5: 9".
  // The age is 43 on 1 January and 44 after the March birthday.
  const LineCase cases[] = {
      {At(2024, 1, 1, 12, 0, 0), "Luni  1 Ianuarie 2024 12: 0: 0  Miezul zilei  => Zuren: 43."},
      {At(2024, 1, 1, 0, 0, 0), "Luni  1 Ianuarie 2024 12: 0: 0  Miezul noptii  => Zuren: 43."},
      {At(2024, 1, 1, 0, 30, 0), "Luni  1 Ianuarie 2024 12:30: 0  am  => Zuren: 43."},
      {At(2024, 1, 1, 12, 30, 0), "Luni  1 Ianuarie 2024 12:30: 0  pm  => Zuren: 43."},
      {At(2024, 1, 1, 10, 45, 50), "Luni  1 Ianuarie 2024 10:45:50  am  => Zuren: 43."},
      {At(2024, 1, 1, 10, 5, 9), "Luni  1 Ianuarie 2024 10: 5: 9  am  => Zuren: 43."},
      {At(2024, 1, 1, 13, 59, 59), "Luni  1 Ianuarie 2024  1:59:59  pm  => Zuren: 43."},
      {At(2024, 1, 1, 23, 59, 59), "Luni  1 Ianuarie 2024 11:59:59  pm  => Zuren: 43."},
      {At(2024, 12, 31, 0, 0, 1), "Marti 31 Decembrie 2024 12: 0: 1  am  => Zuren: 44."},
  };
  for (const LineCase& c : cases) EXPECT_EQ(BuildClockLine(c.t), c.line);
}

TEST(ClockLineTest, AgeTurnsOnTheBirthday) {
  const CalendarDate birth = PersonBirthDate;
  // The expected lines put the default birthday on 15 March. The age rises on the day itself.
  // Before the birth the age suffix is left off, not shown as negative.
  const LineCase cases[] = {
      {At(1990, birth.month, birth.day - 1, 9, 0, 0),
       "Miercuri 14 Martie 1990  9: 0: 0  am  => Zuren:  9."},
      {At(1990, birth.month, birth.day, 9, 0, 0), "Joi 15 Martie 1990  9: 0: 0  am  => Zuren: 10."},
      {At(2080, birth.month, birth.day, 9, 0, 0),
       "Vineri 15 Martie 2080  9: 0: 0  am  => Zuren: 100."},
      // Born that year but not yet: no age, as in the years before.
      {At(1980, birth.month, birth.day - 1, 9, 0, 0), "Vineri 14 Martie 1980  9: 0: 0  am"},
      {At(1980, birth.month, birth.day, 9, 0, 0),
       "Sambata 15 Martie 1980  9: 0: 0  am  => Zuren:  0."},
      {At(1979, 12, 31, 23, 0, 0), "Luni 31 Decembrie 1979 11: 0: 0  pm"},
  };
  for (const LineCase& c : cases) EXPECT_EQ(BuildClockLine(c.t), c.line);
}

// Another person's age, with the same rule: none before the birth, a birthday on 29
// February turns the age on 1 March in the common years.
TEST(ClockLineTest, AgeOfAGivenBirthDate) {
  // A birth date later than the moment shown, here the last displayed day, gives no age. A birth
  // in year 1 gives age 0 one second after it.
  const struct {
    CalendarDate birth;
    double t;
    const char* line;
  } cases[] = {
      {{2000, 2, 29},
       At(2001, 2, 28, 9, 0, 0),
       "Miercuri 28 Februarie 2001  9: 0: 0  am  => Zuren:  0."},
      {{2000, 2, 29}, At(2001, 3, 1, 9, 0, 0), "Joi  1 Martie 2001  9: 0: 0  am  => Zuren:  1."},
      {{2000, 2, 29},
       At(2004, 2, 29, 9, 0, 0),
       "Duminica 29 Februarie 2004  9: 0: 0  am  => Zuren:  4."},
      {{2000, 2, 29}, At(2000, 2, 28, 9, 0, 0), "Luni 28 Februarie 2000  9: 0: 0  am"},
      {{1975, 11, 5},
       At(2024, 1, 1, 12, 0, 0),
       "Luni  1 Ianuarie 2024 12: 0: 0  Miezul zilei  => Zuren: 48."},
      {{1975, 11, 5},
       At(2024, 11, 5, 0, 0, 0),
       "Marti  5 Noiembrie 2024 12: 0: 0  Miezul noptii  => Zuren: 49."},
      {{1, 1, 1}, At(1, 1, 1, 0, 0, 1), "Luni  1 Ianuarie    1 12: 0: 1  am  => Zuren:  0."},
      {{9999, 12, 31}, At(2024, 1, 1, 12, 0, 0), "Luni  1 Ianuarie 2024 12: 0: 0  Miezul zilei"},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildClockLine(c.t, c.birth), c.line);
  // Given the default date, the line is the default line.
  EXPECT_EQ(BuildClockLine(0.0, {1980, 3, 15}), BuildClockLine(0.0));
}

TEST(ClockLineTest, SteppingBackAYearCrossesTheEpoch) {
  // Going back 365.2564 days from the epoch passes 29 February 1996, so it lands on 2 February at
  // 1:50:47 am, with age 15.
  EXPECT_EQ(BuildClockLine(-365.2564), "Vineri  2 Februarie 1996  1:50:47  am  => Zuren: 15.");
  // Times far past either end are held at the ends. At -1e19 the line shows the first midnight of
  // year 1, with no age. At 1e19 it shows the last second of 9999, with age 8019.
  EXPECT_EQ(BuildClockLine(-1e19), "Luni  1 Ianuarie    1 12: 0: 0  Miezul noptii");
  EXPECT_EQ(BuildClockLine(1e19), "Vineri 31 Decembrie 9999 11:59:59  pm  => Zuren: 8019.");
}

}  // namespace
}  // namespace planetarium
