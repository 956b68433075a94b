// Zone offsets of local times against the system's database: the cases people get wrong
// (summer time, the skipped and the doubled hour, mean times, half-hour zones), and the
// years after a zone's last listed change.
#include "zones/zone_offsets.h"

#include <gtest/gtest.h>

#include <string>

#include "zones/posix_rule.h"

namespace {

using zones::LocalTimeKind;

constexpr int kHour = 3600;
constexpr int kMinute = 60;

struct ZoneCase {
  const char* zone;
  int year, month, day, hour, minute;
  LocalTimeKind kind;
  int firstOffset;   // seconds east
  int secondOffset;  // the second reading, or the offset after a gap
  const char* firstAbbreviation;
};

zones::LocalTimeReading Read(const ZoneCase& c) {
  return zones::ReadLocalTime(c.zone, zones::DaysFromCivil(c.year, c.month, c.day),
                              c.hour * kHour + c.minute * kMinute);
}

class ZoneCases : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneCases, GiveTheLegalOffset) {
  const ZoneCase& c = GetParam();
  const zones::LocalTimeReading r = Read(c);
  ASSERT_EQ(r.status, zones::ZoneStatus::kOk);
  EXPECT_EQ(r.kind, c.kind);
  EXPECT_EQ(r.first.seconds, c.firstOffset) << zones::UtcOffsetText(r.first.seconds);
  EXPECT_EQ(r.second.seconds, c.secondOffset) << zones::UtcOffsetText(r.second.seconds);
  EXPECT_EQ(r.first.abbreviation, c.firstAbbreviation);
}

constexpr int kBucharestMeanTime = kHour + 44 * kMinute + 24;

INSTANTIATE_TEST_SUITE_P(
    Table, ZoneCases,
    ::testing::Values(
        // Before standard time the zone keeps its reference city's mean time.
        ZoneCase{"Europe/Bucharest", 1880, 1, 1, 12, 0, LocalTimeKind::kUnique, kBucharestMeanTime,
                 kBucharestMeanTime, "LMT"},
        // The legal Bucharest Mean Time of 1891-1931 has the same offset but is no LMT.
        ZoneCase{"Europe/Bucharest", 1920, 7, 1, 12, 0, LocalTimeKind::kUnique, kBucharestMeanTime,
                 kBucharestMeanTime, "BMT"},
        ZoneCase{"Europe/Bucharest", 1935, 7, 1, 12, 0, LocalTimeKind::kUnique, 3 * kHour,
                 3 * kHour, "EEST"},
        ZoneCase{"Europe/Bucharest", 1975, 7, 1, 12, 0, LocalTimeKind::kUnique, 2 * kHour,
                 2 * kHour, "EET"},
        ZoneCase{"Europe/Bucharest", 1985, 7, 15, 15, 0, LocalTimeKind::kUnique, 3 * kHour,
                 3 * kHour, "EEST"},
        ZoneCase{"Europe/Bucharest", 2020, 3, 29, 3, 30, LocalTimeKind::kSkipped, 2 * kHour,
                 3 * kHour, "EET"},
        ZoneCase{"Europe/Bucharest", 2020, 10, 25, 3, 30, LocalTimeKind::kRepeated, 3 * kHour,
                 2 * kHour, "EEST"},
        ZoneCase{"America/New_York", 1969, 7, 20, 22, 56, LocalTimeKind::kUnique, -4 * kHour,
                 -4 * kHour, "EDT"},
        ZoneCase{"America/New_York", 1969, 1, 20, 12, 0, LocalTimeKind::kUnique, -5 * kHour,
                 -5 * kHour, "EST"},
        ZoneCase{"Asia/Kolkata", 1980, 7, 1, 12, 0, LocalTimeKind::kUnique,
                 5 * kHour + 30 * kMinute, 5 * kHour + 30 * kMinute, "IST"},
        ZoneCase{"Asia/Kathmandu", 2000, 1, 1, 12, 0, LocalTimeKind::kUnique,
                 5 * kHour + 45 * kMinute, 5 * kHour + 45 * kMinute, "+0545"},
        // Lord Howe Island moves its clocks by half an hour.
        ZoneCase{"Australia/Lord_Howe", 2020, 1, 1, 12, 0, LocalTimeKind::kUnique, 11 * kHour,
                 11 * kHour, "+11"},
        ZoneCase{"Australia/Lord_Howe", 2020, 7, 1, 12, 0, LocalTimeKind::kUnique,
                 10 * kHour + 30 * kMinute, 10 * kHour + 30 * kMinute, "+1030"},
        ZoneCase{"Australia/Lord_Howe", 2020, 10, 4, 2, 15, LocalTimeKind::kSkipped,
                 10 * kHour + 30 * kMinute, 11 * kHour, "+1030"},
        // After the data files' last listed change (2037) the footer rule keeps summer time.
        ZoneCase{"America/New_York", 2050, 7, 1, 12, 0, LocalTimeKind::kUnique, -4 * kHour,
                 -4 * kHour, "EDT"},
        ZoneCase{"America/New_York", 2050, 3, 13, 2, 30, LocalTimeKind::kSkipped, -5 * kHour,
                 -4 * kHour, "EST"},
        ZoneCase{"America/New_York", 2050, 11, 6, 1, 30, LocalTimeKind::kRepeated, -4 * kHour,
                 -5 * kHour, "EDT"},
        ZoneCase{"Australia/Lord_Howe", 2060, 1, 1, 12, 0, LocalTimeKind::kUnique, 11 * kHour,
                 11 * kHour, "+11"},
        // Ireland's summer time is its standard time, and winter the negative saving.
        ZoneCase{"Europe/Dublin", 2060, 7, 1, 12, 0, LocalTimeKind::kUnique, kHour, kHour, "IST"}));

TEST(ZoneOffsets, TheMeanTimeBeforeStandardTimeIsMarked) {
  const ZoneCase lmt{"Europe/Bucharest", 1880, 1, 1, 12, 0, LocalTimeKind::kUnique, 0, 0, ""};
  const ZoneCase bmt{"Europe/Bucharest", 1920, 1, 1, 12, 0, LocalTimeKind::kUnique, 0, 0, ""};
  EXPECT_TRUE(Read(lmt).first.localMeanTime);
  EXPECT_FALSE(Read(bmt).first.localMeanTime);
}

// The instant of the change a skipped or doubled local time lies at, from the listed changes
// and from a data file's future rule alike: the clocks went from changeAt + first to
// changeAt + second.
TEST(ZoneOffsets, SkippedAndDoubledTimesNameTheirChange) {
  const struct {
    ZoneCase at;
    int changeYear, changeMonth, changeDay, changeHourUt;
  } cases[] = {
      {{"Europe/Bucharest", 2020, 3, 29, 3, 30, LocalTimeKind::kSkipped, 0, 0, ""}, 2020, 3, 29, 1},
      {{"Europe/Bucharest", 2020, 10, 25, 3, 30, LocalTimeKind::kRepeated, 0, 0, ""},
       2020,
       10,
       25,
       1},
      {{"America/New_York", 2050, 3, 13, 2, 30, LocalTimeKind::kSkipped, 0, 0, ""}, 2050, 3, 13, 7},
      {{"America/New_York", 2050, 11, 6, 1, 30, LocalTimeKind::kRepeated, 0, 0, ""},
       2050,
       11,
       6,
       6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.at.zone) + " " + std::to_string(c.at.year));
    const zones::LocalTimeReading r = Read(c.at);
    ASSERT_EQ(r.kind, c.at.kind);
    EXPECT_EQ(r.changeAt, zones::DaysFromCivil(c.changeYear, c.changeMonth, c.changeDay) *
                                  zones::kSecondsPerDay +
                              c.changeHourUt * kHour);
  }
}

TEST(ZoneOffsets, UnknownNamesAreSaidSo) {
  for (const char* name : {"Europe/Bucuresti", "", "../../etc/passwd", "Europe/Bucharest\n"}) {
    EXPECT_FALSE(zones::IsKnownZone(name)) << name;
    EXPECT_EQ(zones::ReadLocalTime(name, 0, 0).status, zones::ZoneStatus::kUnknownZone) << name;
  }
  EXPECT_TRUE(zones::IsKnownZone("Europe/Bucharest"));
  EXPECT_TRUE(zones::IsKnownZone("UTC"));
}

TEST(ZoneOffsets, FarDatesStillGiveAnOffset) {
  for (const int year : {-3000, 1, 3000}) {
    const zones::LocalTimeReading r =
        zones::ReadLocalTime("Europe/Bucharest", zones::DaysFromCivil(year, 6, 1), 0);
    EXPECT_EQ(r.status, zones::ZoneStatus::kOk) << year;
  }
  // Far beyond any chart the day is held in range rather than overflowing.
  EXPECT_EQ(zones::ReadLocalTime("UTC", INT64_MAX / 2, INT64_MAX / 2).first.seconds, 0);
}

TEST(ZoneOffsets, OffsetAtAnInstant) {
  zones::ZoneStatus status = zones::ZoneStatus::kOk;
  // 2024-07-01 00:00 UT, and 2060-07-01 after the listed changes.
  EXPECT_EQ(zones::OffsetAtInstant("Europe/Bucharest", 1719792000, status).seconds, 3 * kHour);
  EXPECT_EQ(zones::OffsetAtInstant("America/New_York", 2855865600, status).seconds, -4 * kHour);
  EXPECT_EQ(status, zones::ZoneStatus::kOk);
  zones::OffsetAtInstant("Nowhere/Zone", 0, status);
  EXPECT_EQ(status, zones::ZoneStatus::kUnknownZone);
}

TEST(UtcOffsetText, HoursMinutesAndSecondsWhenThereAreAny) {
  EXPECT_EQ(zones::UtcOffsetText(3 * kHour), "+03:00");
  EXPECT_EQ(zones::UtcOffsetText(-5 * kHour), "-05:00");
  EXPECT_EQ(zones::UtcOffsetText(5 * kHour + 45 * kMinute), "+05:45");
  EXPECT_EQ(zones::UtcOffsetText(kBucharestMeanTime), "+01:44:24");
  EXPECT_EQ(zones::UtcOffsetText(-(3 * kHour + 30 * kMinute)), "-03:30");
  EXPECT_EQ(zones::UtcOffsetText(0), "+00:00");
}

}  // namespace
