// The future rules of zone data files: parsing every form they take, and the offset at
// instants around the changes in both hemispheres.
#include "zones/posix_rule.h"

#include <gtest/gtest.h>

namespace {

constexpr int kHour = 3600;

// Seconds from 1970-01-01 00:00 UT to the given civil date and time, so At(1970, 1, 2, 1) is 86400
// + 3600 = 90000.
std::int64_t At(int year, int month, int day, int hour, int minute = 0) {
  return zones::DaysFromCivil(year, month, day) * zones::kSecondsPerDay + hour * kHour +
         minute * 60;
}

TEST(PosixRule, ParsesTheFormsDataFilesUse) {
  // The POSIX offset counts hours west, so "5" becomes -5 h east, and a daylight name with no
  // offset of its own is one hour ahead, -4 h; the end rule has no /time and is expected to fall
  // at 02:00.
  const auto ny = zones::ParsePosixRule("EST5EDT,M3.2.0,M11.1.0");
  ASSERT_TRUE(ny);
  EXPECT_EQ(ny->standardOffset, -5 * kHour);
  EXPECT_EQ(ny->daylightOffset, -4 * kHour);
  EXPECT_EQ(ny->daylightStart.month, 3);
  EXPECT_EQ(ny->daylightEnd.seconds, 2 * kHour);

  // Angle brackets let a name hold digits and signs, and "-10:30" west is +10:30 east, 37800 s;
  // the daylight offset "-11" is given explicitly instead of defaulting to one hour more.
  const auto howe = zones::ParsePosixRule("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0");
  ASSERT_TRUE(howe);
  EXPECT_EQ(howe->standardName, "+1030");
  EXPECT_EQ(howe->standardOffset, 10 * kHour + 1800);
  EXPECT_EQ(howe->daylightOffset, 11 * kHour);

  // A transition time may be negative: "/-1" puts the change one hour before midnight that starts
  // the rule's day.
  const auto nuuk = zones::ParsePosixRule("<-02>2<-01>,M3.5.0/-1,M10.5.0/0");
  ASSERT_TRUE(nuuk);
  EXPECT_EQ(nuuk->daylightStart.seconds, -kHour);

  // With no daylight name after the offset, the rule is a fixed offset.
  const auto fixed = zones::ParsePosixRule("<+0545>-5:45");
  ASSERT_TRUE(fixed);
  EXPECT_FALSE(fixed->hasDaylight);

  // The other day forms: J60 is the POSIX Julian day 1..365 that never counts February 29, the
  // bare 300 is the zero-based day that does, and "/1:30" is a time with minutes.
  EXPECT_TRUE(zones::ParsePosixRule("XXX3YYY,J60/1:30,300"));
}

TEST(PosixRule, RefusesMalformedRules) {
  // Among the refusals are a two-letter name, a missing offset, daylight with no rules or only one
  // rule, month 13, week 6, weekday 7, an offset of 99 hours, an unclosed bracket, J days 0 and
  // 400, and trailing text.
  for (const char* text : {"", "E5", "EST", "EST5EDT", "EST5EDT,M3.2.0", "EST5EDT,M13.2.0,M11.1.0",
                           "EST5EDT,M3.6.0,M11.1.0", "EST5EDT,M3.2.7,M11.1.0", "EST99", "<+05",
                           "EST5EDT,J0,J400", "EST5EDT,M3.2.0,M11.1.0x"}) {
    EXPECT_FALSE(zones::ParsePosixRule(text)) << text;
  }
}

TEST(PosixRule, NorthernSummer) {
  const auto rule = *zones::ParsePosixRule("EET-2EEST,M3.5.0/3,M10.5.0/4");
  // 2050: last Sunday of March is the 27th, of October the 30th; changes at 01:00 UT.
  EXPECT_EQ(zones::RuleOffsetAt(rule, At(2050, 3, 27, 0, 59)).seconds, 2 * kHour);
  // The start time 03:00 at +2 and the end time 04:00 at +3 both fall at 01:00 UT, so the minute
  // before and the minute at it straddle each change.
  EXPECT_EQ(zones::RuleOffsetAt(rule, At(2050, 3, 27, 1, 0)).seconds, 3 * kHour);
  EXPECT_EQ(zones::RuleOffsetAt(rule, At(2050, 10, 30, 0, 59)).seconds, 3 * kHour);
  EXPECT_EQ(zones::RuleOffsetAt(rule, At(2050, 10, 30, 1, 0)).seconds, 2 * kHour);
  EXPECT_EQ(zones::RuleOffsetAt(rule, At(2050, 12, 31, 23)).abbreviation, "EET");
}

TEST(PosixRule, SouthernSummerSpansTheNewYear) {
  // The rule starts in October and ends in April, so the daylight period crosses the end of the
  // year.
  const auto rule = *zones::ParsePosixRule("AEST-10AEDT,M10.1.0,M4.1.0/3");
  EXPECT_TRUE(zones::RuleOffsetAt(rule, At(2060, 1, 1, 0)).daylight);
  // The UT date is still 2059 while the local time at +11 is already 2060-01-01 07:00.
  EXPECT_TRUE(zones::RuleOffsetAt(rule, At(2059, 12, 31, 20)).daylight);
  EXPECT_FALSE(zones::RuleOffsetAt(rule, At(2060, 7, 1, 0)).daylight);
}

TEST(DaysFromCivil, KnownDays) {
  EXPECT_EQ(zones::DaysFromCivil(1970, 1, 1), 0);
  // The 30 years 1970-1999 hold seven leap days, 10950 + 7 = 10957 days; adding January's 31 and
  // February 2000's 29 days gives 11017.
  EXPECT_EQ(zones::DaysFromCivil(2000, 3, 1), 11017);
  EXPECT_EQ(zones::DaysFromCivil(1969, 12, 31), -1);
  // 1600 is divisible by 400, so it is a leap year and February 29 exists; days before 1970 count
  // negative.
  EXPECT_EQ(zones::DaysFromCivil(1600, 2, 29), -135081);
}

}  // namespace
