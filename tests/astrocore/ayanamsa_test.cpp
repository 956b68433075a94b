// The ayanamsas by name, their values against published definitions and the library, and the
// sidereal charts of both sources: every longitude the tropical one less the ayanamsa, the
// houses and aspects unchanged, the precise bodies where the library puts them itself.
#include "astrocore/ayanamsa.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "astrocore/aspects.h"
#include "astrocore/chart_source.h"
#include "astrocore/chart_variants.h"
#include "astrocore/precise_chart.h"

namespace astrocore {
namespace {

constexpr double kArcSecond = 1.0 / 3600;

// These options differ from the defaults only in the sidereal field, so each chart built with them
// changes just its zodiac and keeps the default houses.
ChartOptions Sidereal(Ayanamsa ayanamsa) {
  ChartOptions options;
  options.sidereal = ayanamsa;
  return options;
}

// Gives the signed difference folded into [-180, 180] by std::remainder, so values on either side
// of 0/360 compare as close: 359.9 against 0.1 gives -0.2, not 359.8.
double AngleDifference(double a, double b) {
  return std::remainder(a - b, 360.0);
}

// The table must list the ayanamsas in enum order with no gaps, and each row must be reachable by
// its word and by its enum value.
TEST(AyanamsaNames, EveryWordNamesItsAyanamsaAndNothingElseIsTaken) {
  std::set<std::string_view> words;
  for (std::size_t i = 0; i < kAyanamsas.size(); ++i) {
    const AyanamsaInfo& row = kAyanamsas[i];
    // Numbered as the library numbers them, which knows each by a name of its own.
    EXPECT_EQ(static_cast<std::size_t>(row.ayanamsa), i) << row.word;
    // The same index goes straight to the library, which must have a non-empty name for it.
    EXPECT_STRNE(swe_get_ayanamsa_name(static_cast<int32>(i)), "") << row.word;
    // insert().second is false for a word already seen, so two rows sharing a word fail here.
    EXPECT_TRUE(words.insert(row.word).second) << row.word;
    EXPECT_EQ(AyanamsaNamed(row.word), row.ayanamsa) << row.word;
    // Compares addresses, so AyanamsaRow must hand back the table row itself.
    EXPECT_EQ(&AyanamsaRow(row.ayanamsa), &row);
    // Stored words use only lower case, digits and hyphens; the mixed- and upper-case lookups
    // below must still match them.
    for (char c : row.word) EXPECT_TRUE(std::islower(c) || std::isdigit(c) || c == '-') << row.word;
  }
  // Lookup ignores case, as these two spellings show.
  EXPECT_EQ(AyanamsaNamed("Fagan-Bradley"), Ayanamsa::kFaganBradley);
  EXPECT_EQ(AyanamsaNamed("LAHIRI"), Ayanamsa::kLahiri);
  // Only the start of the listing is pinned: these three words, in this order, joined by a comma
  // and a space.
  EXPECT_EQ(AyanamsaWords().find("fagan-bradley, lahiri, de-luce"), 0u);
  // Only whole words are taken: empty text, a prefix, a trailing space, a number, a space in place
  // of the hyphen and words that name no ayanamsa all give nullopt.
  for (const char* refused : {"", "tropical", "lahir", "lahiri ", "1", "user", "fagan bradley"}) {
    EXPECT_EQ(AyanamsaNamed(refused), std::nullopt) << '"' << refused << '"';
  }
}

// Each case is checked against the equinox its definition counts from.
TEST(Ayanamsa, ValuesMeetTheirPublishedDefinitions) {
  struct Case {
    Ayanamsa ayanamsa;
    Equinox equinox;
    int year, month, day;
    double degrees;
  };
  const Case cases[] = {
      // 23°15'00.658" on 21 March 1956, counted from the true equinox.
      {Ayanamsa::kLahiri, Equinox::kTrueOfDate, 1956, 3, 21, 23 + 15 / 60.0 + 0.658 / 3600},
      // 24°02'31.36" at the start of 1950, from the mean equinox.
      {Ayanamsa::kFaganBradley, Equinox::kMeanOfDate, 1950, 1, 1, 24 + 2 / 60.0 + 31.36 / 3600},
  };
  for (const Case& c : cases) {
    // Gives the Julian day of midnight UT on the Gregorian date.
    const double jd = swe_julday(c.year, c.month, c.day, 0, SE_GREG_CAL);
    const AyanamsaValue value = AyanamsaAt(c.ayanamsa, jd, c.equinox);
    ASSERT_TRUE(value.made) << value.error;
    EXPECT_NEAR(value.degrees, c.degrees, 2 * kArcSecond) << AyanamsaRow(c.ayanamsa).word;
  }
}

// The check runs for every ayanamsa at three moments: the true-of-date value less the mean-of-date
// value must be the nutation in longitude that the library reports.
TEST(Ayanamsa, TheTrueEquinoxAddsTheNutationInLongitude) {
  for (double jd : {2415020.5, 2444239.91666667, 2460408.75}) {
    double nutation[6] = {};
    char serr[AS_MAXCH] = "";
    // SE_ECL_NUT asks for nutation and obliquity rather than a body; element 2 is the nutation in
    // longitude in degrees.
    ASSERT_GE(swe_calc_ut(jd, SE_ECL_NUT, SEFLG_MOSEPH, nutation, serr), 0) << serr;
    for (const AyanamsaInfo& row : kAyanamsas) {
      const AyanamsaValue mean = AyanamsaAt(row.ayanamsa, jd, Equinox::kMeanOfDate);
      const AyanamsaValue apparent = AyanamsaAt(row.ayanamsa, jd, Equinox::kTrueOfDate);
      ASSERT_TRUE(mean.made && apparent.made) << row.word << mean.error << apparent.error;
      // Mean values must come back normalised into [0, 360).
      EXPECT_TRUE(mean.degrees >= 0 && mean.degrees < 360) << row.word;
      // The star-based ones may take their star from another ephemeris: a few milliseconds.
      EXPECT_NEAR(AngleDifference(apparent.degrees, mean.degrees), nutation[2], 0.02 * kArcSecond)
          << row.word << " " << jd;
    }
  }
}

// Covers two failures: a star-based ayanamsa at a moment its star cannot be placed, and any
// ayanamsa at a non-finite or absurd moment.
TEST(Ayanamsa, WithoutAStarPositionOrAMomentThereIsNoValue) {
  const double longAgo = 0;  // 4713 BC, beyond the analytical ephemeris
  const AyanamsaValue star = AyanamsaAt(Ayanamsa::kTrueCitra, longAgo, Equinox::kMeanOfDate);
  EXPECT_FALSE(star.made);
  // A failed value carries an error that is non-empty and fits on one line.
  EXPECT_FALSE(star.error.empty());
  EXPECT_EQ(star.error.find('\n'), std::string::npos);
  // Lahiri needs no star and gives a value at the same moment, so the failure above comes from the
  // star and not from the date.
  EXPECT_TRUE(AyanamsaAt(Ayanamsa::kLahiri, longAgo, Equinox::kMeanOfDate).made);
  // NaN, infinity and 1e300 are all refused, and each refused value leaves degrees at zero.
  for (double moment :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
    const AyanamsaValue value = AyanamsaAt(Ayanamsa::kLahiri, moment, Equinox::kTrueOfDate);
    EXPECT_FALSE(value.made) << moment;
    EXPECT_EQ(value.degrees, 0) << moment;
  }
}

// Bucharest, Sydney and Tromsø, each on a date of its own.
const ChartInput kPlaces[] = {
    {1, 1, 1980, 12.00, -2, -26.06, 44.26},
    {15, 7, 2024, 6.45, -10, -151.12, -33.52},
    {21, 3, 1913, 23.30, -1, -18.57, 69.39},
};
// Both sources are tried, so each claim holds for the mean-orbit chart and for the precise one.
constexpr ChartSource kSources[] = {ChartSource::kMeanOrbits, ChartSource::kEphemeris};
// The eight ayanamsas include True Citra, which needs a star position (see the no-value test
// above).
constexpr Ayanamsa kSomeAyanamsas[] = {Ayanamsa::kLahiri,
                                       Ayanamsa::kFaganBradley,
                                       Ayanamsa::kRaman,
                                       Ayanamsa::kKrishnamurti,
                                       Ayanamsa::kYukteshwar,
                                       Ayanamsa::kTrueCitra,
                                       Ayanamsa::kGalacticCenter0Sagittarius,
                                       Ayanamsa::kJ2000};

// Builds the failure-message label from the source, the year and the ayanamsa word, e.g. "precise
// 1980 lahiri".
std::string What(ChartSource source, const ChartInput& input, Ayanamsa ayanamsa) {
  return std::string(source == ChartSource::kEphemeris ? "precise " : "mean ") +
         std::to_string(static_cast<int>(input.year)) + " " +
         std::string(AyanamsaRow(ayanamsa).word);
}

TEST(SiderealChart, EveryLongitudeIsTheTropicalLessTheAyanamsaAndTheRestStays) {
  for (ChartSource source : kSources) {
    for (const ChartInput& input : kPlaces) {
      const ChartResult tropical = ComputeChosenChart(input, source);
      ASSERT_TRUE(IsMade(tropical)) << tropical.message;
      // A tropical chart records no ayanamsa.
      EXPECT_EQ(tropical.chart.zodiac.ayanamsa, std::nullopt);
      for (Ayanamsa ayanamsa : kSomeAyanamsas) {
        const std::string what = What(source, input, ayanamsa);
        const ChartResult sidereal = ComputeChosenChart(input, source, Sidereal(ayanamsa));
        ASSERT_TRUE(IsMade(sidereal)) << what << ": " << sidereal.message;
        const ChartRecord& chart = sidereal.chart;
        const AyanamsaValue value =
            AyanamsaAt(ayanamsa, tropical.chart.frame.julianDayUt, tropical.chart.frame.equinox);
        ASSERT_TRUE(value.made);
        EXPECT_EQ(chart.zodiac.ayanamsa, ayanamsa);
        EXPECT_EQ(chart.zodiac.ayanamsaDegrees, value.degrees) << what;
        for (int body = 1; body <= kBodyCount; ++body) {
          const double lon = chart.bodyLongitude[body];
          EXPECT_TRUE(lon >= 0 && lon < 360) << what << " body " << body;
          // Adding the ayanamsa back must restore the tropical longitude, modulo 360: a sidereal
          // 356 plus an ayanamsa of 24 makes 380, which AngleDifference compares as 20.
          EXPECT_NEAR(AngleDifference(lon + value.degrees, tropical.chart.bodyLongitude[body]), 0,
                      1e-9)
              << what << " body " << body;
        }
        for (int h = 1; h <= kHouseCount; ++h) {
          EXPECT_NEAR(
              AngleDifference(chart.houseCusp[h] + value.degrees, tropical.chart.houseCusp[h]), 0,
              1e-9)
              << what << " cusp " << h;
        }
        // These are compared exactly, because moving every longitude and every cusp by the same
        // amount leaves each body in its house.
        EXPECT_EQ(chart.bodyHouse, tropical.chart.bodyHouse) << what;
        EXPECT_EQ(chart.bodyMotion, tropical.chart.bodyMotion) << what;
        EXPECT_EQ(chart.siderealTime, tropical.chart.siderealTime) << what;
        // The aspects the grid holds are the ones the sidereal longitudes give.
        EXPECT_EQ(chart.aspectGrid, tropical.chart.aspectGrid) << what;
        // The grid is cleared on a copy and rebuilt by FindAspects from the sidereal longitudes;
        // it must equal the tropical grid, since aspects depend only on differences between
        // longitudes.
        ChartRecord again = chart;
        for (auto& row : again.aspectGrid) row.fill(0);
        FindAspects(again);
        EXPECT_EQ(again.aspectGrid, tropical.chart.aspectGrid) << what;
      }
    }
  }
}

// The sidereal bodies of the precise chart must agree with the library's own sidereal calculation
// to a thousandth of an arc second.
TEST(SiderealChart, PreciseBodiesLieWhereTheLibraryPutsThemInItsSiderealZodiac) {
  // The library is asked with the same ephemeris the precise chart uses: the data files when
  // present, else the analytical one.
  const int32 flag = PreciseUsesDataFiles() ? SEFLG_SWIEPH : SEFLG_MOSEPH;
  for (const ChartInput& input : kPlaces) {
    for (Ayanamsa ayanamsa : kSomeAyanamsas) {
      // The library projects its J2000 zodiac onto the ecliptic of 2000, a few tenths of an
      // arc second from the chart's difference of longitudes for a body off the ecliptic.
      if (ayanamsa == Ayanamsa::kJ2000) continue;
      const std::string what = What(ChartSource::kEphemeris, input, ayanamsa);
      const ChartResult result =
          ComputeChosenChart(input, ChartSource::kEphemeris, Sidereal(ayanamsa));
      ASSERT_TRUE(IsMade(result)) << what << ": " << result.message;
      // Sets the library's global sidereal mode after the chart is made, relying on the enum
      // numbering checked in the first test.
      swe_set_sid_mode(static_cast<int32>(ayanamsa), 0, 0);
      // Chart bodies are mapped to library bodies by their offset from SE_SUN, so kSun through
      // kPluto must run in the library's order.
      for (int body = kSun; body <= kPluto; ++body) {
        double xx[6] = {};
        char serr[AS_MAXCH] = "";
        ASSERT_GE(swe_calc_ut(result.chart.frame.julianDayUt, SE_SUN + (body - kSun),
                              flag | SEFLG_SIDEREAL, xx, serr),
                  0)
            << serr;
        EXPECT_NEAR(AngleDifference(result.chart.bodyLongitude[body], xx[0]), 0, 0.001 * kArcSecond)
            << what << " " << BodyName[body];
      }
    }
  }
}

// Whole-sign and equal-from-Aries houses must follow the sidereal signs, and the order in which
// zodiac and houses are applied must not matter.
TEST(SiderealChart, HousesTiedToTheSignsFollowTheSiderealSigns) {
  for (ChartSource source : kSources) {
    for (const ChartInput& input : kPlaces) {
      const ChartOptions options{.houses = HouseSystem::kWholeSign, .sidereal = Ayanamsa::kLahiri};
      const ChartResult result = ComputeChosenChart(input, source, options);
      ASSERT_TRUE(IsMade(result)) << result.message;
      const ChartRecord& chart = result.chart;
      const double ascendant = chart.bodyLongitude[kAscendant];
      // Whole-sign cusp 1 is the start of the ascendant's sign: an ascendant of 11.9 gives 30 *
      // floor(0.397) = 0.
      EXPECT_EQ(chart.houseCusp[1], 30 * std::floor(ascendant / 30));
      EXPECT_EQ(chart.bodyHouse[kAscendant], 1);
      // Every cusp must lie exactly on a sign boundary, with a remainder of exactly zero.
      for (int h = 1; h <= kHouseCount; ++h) EXPECT_EQ(std::fmod(chart.houseCusp[h], 30.0), 0);

      // The same whichever is applied first.
      ChartRecord zodiacFirst = ComputeChosenChart(input, source).chart;
      std::string error;
      // CountSidereal reports failure through its return value and fills the error string.
      ASSERT_TRUE(CountSidereal(Ayanamsa::kLahiri, zodiacFirst, error)) << error;
      ASSERT_EQ(UseHouseSystem(HouseSystem::kWholeSign, zodiacFirst), HouseCuspStatus::kMade);
      EXPECT_EQ(zodiacFirst.houseCusp, chart.houseCusp);
      EXPECT_EQ(zodiacFirst.bodyHouse, chart.bodyHouse);

      // Equal houses from Aries put cusp h at 30 * (h - 1) of the sidereal zodiac, so cusp 4 is
      // exactly 90.
      const ChartResult aries = ComputeChosenChart(
          input, source, {.houses = HouseSystem::kEqualAries, .sidereal = Ayanamsa::kLahiri});
      ASSERT_TRUE(IsMade(aries));
      for (int h = 1; h <= kHouseCount; ++h) EXPECT_EQ(aries.chart.houseCusp[h], 30 * (h - 1));
    }
  }
}

TEST(SiderealChart, AMomentWithoutAyanamsaGivesNoChart) {
  // The mean orbits chart any year; the star of True Citra has no position in 5000.
  const ChartInput future{1, 1, 5000, 12.00, 0, -26.06, 44.26};
  const ChartResult result =
      ComputeChosenChart(future, ChartSource::kMeanOrbits, Sidereal(Ayanamsa::kTrueCitra));
  // A chart that the mean orbits could make still fails, with kNoAyanamsa and a one-line message
  // that starts with a fixed text.
  EXPECT_EQ(result.status, ChartStatus::kNoAyanamsa);
  EXPECT_EQ(result.message.find("no sidereal zodiac for this date ("), 0u) << result.message;
  EXPECT_EQ(result.message.find('\n'), std::string::npos);
  // Lahiri in the same year gives a chart, so the failure comes from the star.
  EXPECT_TRUE(
      IsMade(ComputeChosenChart(future, ChartSource::kMeanOrbits, Sidereal(Ayanamsa::kLahiri))));
}

}  // namespace
}  // namespace astrocore
