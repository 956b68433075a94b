// The zone a chart takes from the options and the zone database, and the lines that say so:
// the clock changes a typed time may fall in, a mean time before standard time, and the note
// on a default zone the legal time contradicts (from the nearest place of the committed
// atlas, which the test program finds beside it as the programs do).
#include "chartplace/chart_zone.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>

#include "textcore/charset.h"

namespace chartplace {
namespace {

constexpr DefaultZoneWords kLongitudeWords = {.before = "", .after = " as the longitude gives"};

// Typed at Bucharest (26°06' E, 44°26' N) unless said otherwise.
astrocore::ChartInput Typed(double day, double month, double year, double time,
                            double longitude = -26.06, double latitude = 44.26) {
  return {day, month, year, time, 0, longitude, latitude};
}

ChartZone Default(const astrocore::ChartInput& typed, double zoneDifference = -2) {
  return DecideZone({.defaultZoneDifference = zoneDifference, .defaultWords = kLongitudeWords},
                    typed);
}

TEST(UtcOffsetOptionValue, HoursAsTheOptionTakesThem) {
  const struct {
    double seconds;
    const char* value;
  } cases[] = {{10800, "+3"}, {-18000, "-5"},   {20700, "+5.75"}, {19800, "+5.5"}, {6264, "+1.74"},
               {0, "+0"},     {-34200, "-9.5"}, {5664, ""},       {NAN, ""},       {INFINITY, ""}};
  for (const auto& c : cases) EXPECT_EQ(UtcOffsetOptionValue(c.seconds), c.value) << c.seconds;
}

TEST(DecideZone, ClockChangesOfTheTypedTime) {
  const ZoneRequest bucharest{.zoneName = "Europe/Bucharest"};
  const ChartZone skipped = DecideZone(bucharest, Typed(29, 3, 2020, 3.30));
  EXPECT_EQ(skipped.failure,
            "29.03.2020 03:30 never happened in Europe/Bucharest: the clocks went from 03:00 to "
            "04:00 (UTC+02:00 to UTC+03:00)");
  const ChartZone doubled = DecideZone(bucharest, Typed(25, 10, 2020, 3.30));
  EXPECT_EQ(doubled.failure, "");
  EXPECT_EQ(doubled.zoneDifference, -3);
  EXPECT_EQ(doubled.note,
            "25.10.2020 03:30 happened twice in Europe/Bucharest (the clocks went back from 04:00 "
            "to 03:00): the chart takes the first, UTC+03:00 (EEST); --utc-offset=+2 gives the "
            "second, UTC+02:00 (EET)");
  // After a failed answer the answers are zeros, and the failure line stands alone.
  ZoneRequest failed = bucharest;
  failed.answersFailed = true;
  EXPECT_EQ(DecideZone(failed, Typed(29, 3, 2020, 3.30)).failure, "");
  EXPECT_EQ(DecideZone(failed, Typed(25, 10, 2020, 3.30)).note, "");
}

// The zone line names the zone, its abbreviation and offset, summer time, the place's mean
// time before standard time, and the atlas place --tz=auto took.
TEST(DecideZone, TheLineNamingTheZone) {
  const struct {
    std::string_view zone;
    astrocore::ChartInput typed;
    const char* line;  // UTF-8
  } cases[] = {
      {"Europe/Bucharest", Typed(15, 7, 1985, 15.00),
       "Fus orar: Europe/Bucharest, EEST, UTC+03:00, ora de vară"},
      {"Europe/Bucharest", Typed(15, 7, 1920, 15.00),
       "Fus orar: Europe/Bucharest, BMT, UTC+01:44:24"},
      {"Europe/Bucharest", Typed(15, 7, 1880, 15.00, -23.36, 46.46),
       "Fus orar: Europe/Bucharest, ora locală medie a locului, UTC+01:34:24"},
      {"Asia/Kathmandu", Typed(1, 1, 2000, 12.00, -85.19, 27.42),
       "Fus orar: Asia/Kathmandu, UTC+05:45"},
      {"auto", Typed(15, 7, 1985, 15.00, -23.36, 46.46),
       "Fus orar: Europe/Bucharest (cel mai apropiat loc din atlas: Cluj-Napoca (Cluj, RO)), "
       "EEST, UTC+03:00, ora de vară"},
  };
  for (const auto& c : cases) {
    const ChartZone zone = DecideZone({.zoneName = c.zone}, c.typed);
    EXPECT_EQ(textcore::Cp437ToUtf8(zone.line), c.line);
    EXPECT_EQ(zone.failure, "");
    EXPECT_EQ(zone.note, "");
  }
}

// Before 1891 Romania kept local mean time: a chart at Cluj-Napoca (23°36' E) takes its own,
// 1:34:24 east, not Bucharest's; the zone difference is in the charts' own arithmetic.
TEST(DecideZone, BeforeStandardTimeThePlacesOwnMeanTime) {
  const ChartZone cluj =
      DecideZone({.zoneName = "Europe/Bucharest"}, Typed(1, 6, 1880, 12.00, -23.36, 46.46));
  EXPECT_NEAR(cluj.zoneDifference, -1.5733333333333333, 1e-12);
  EXPECT_NEAR(cluj.offsetSeconds, 5664, 1e-9);
}

TEST(DecideZone, ANoteWhenTheDefaultZoneIsNotTheLegalTime) {
  const struct {
    const char* what;
    astrocore::ChartInput typed;
    double defaultZone;
    const char* note;
  } cases[] = {
      {"Bucharest in summer", Typed(15, 7, 1985, 15.00), -2,
       "on 15.07.1985 15:00 the legal time at this place was UTC+03:00 (Europe/Bucharest, EEST), "
       "not UTC+02:00 as the longitude gives; --tz=auto or --utc-offset=+3 gives the legal time"},
      {"Bucharest in winter", Typed(1, 1, 1980, 12.00), -2, ""},
      {"Bucharest without summer time", Typed(15, 7, 1975, 15.00), -2, ""},
      {"Timisoara from the city table", Typed(1, 1, 1980, 12.00, -21.10, 45.40), -1,
       "on 01.01.1980 12:00 the legal time at this place was UTC+02:00 (Europe/Bucharest, EET), "
       "not UTC+01:00 as the longitude gives; --tz=auto or --utc-offset=+2 gives the legal time"},
      {"Cluj-Napoca before standard time", Typed(1, 6, 1880, 12.00, -23.36, 46.46), -2,
       "on 01.06.1880 12:00 the legal time at this place was the place's mean time, UTC+01:34:24 "
       "(Europe/Bucharest had no standard time yet), not UTC+02:00 as the longitude gives; "
       "--tz=auto gives the legal time"},
      {"the skipped hour", Typed(29, 3, 2020, 3.30), -2,
       "at this place 29.03.2020 03:30 never happened in Europe/Bucharest: the clocks went from "
       "03:00 to 04:00 (UTC+02:00 to UTC+03:00); check the time"},
      {"coordinates off the globe", Typed(15, 7, 1985, 15.00, -260.06, 44.26), -17, ""},
      {"a date beyond any zone's history", Typed(1, 7, 40000, 12.00), -2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ChartZone zone = Default(c.typed, c.defaultZone);
    EXPECT_EQ(zone.note, c.note);
    EXPECT_EQ(zone.zoneDifference, c.defaultZone) << "the zone itself stays";
    EXPECT_EQ(zone.line, "");
    EXPECT_EQ(zone.failure, "");
  }
}

TEST(DecideZone, NoNoteWithAZoneGivenAfterAFailedAnswerOrWithoutAnAtlas) {
  const astrocore::ChartInput summer = Typed(15, 7, 1985, 15.00);
  EXPECT_EQ(DecideZone({.zoneDifference = -2.0, .defaultZoneDifference = -2}, summer).note, "");
  EXPECT_EQ(DecideZone({.defaultZoneDifference = -2, .answersFailed = true}, summer).note, "");
  setenv("ASTROGRAMA_ATLAS", "/nonexistent/atlas.tsv", 1);
  const ChartZone without = Default(summer);
  unsetenv("ASTROGRAMA_ATLAS");
  EXPECT_EQ(without.note, "");
  EXPECT_EQ(without.failure, "");
  EXPECT_NE(Default(summer).note, "");
}

}  // namespace
}  // namespace chartplace
