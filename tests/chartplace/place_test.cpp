// Places from the atlas as the chart programs take them: --place looked up (case, marks,
// alternate names, a country or region after a comma, several places of one name, none),
// the line that says which was taken, atlas names in the programs' bytes, the --find-place
// listing, and the checks of the whole command line. A small atlas file shows each case.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "astrocore/angles.h"
#include "chartplace/option_checks.h"
#include "chartplace/place_listing.h"
#include "chartplace/place_option.h"
#include "chartplace/place_text.h"
#include "support/memory_stream.h"
#include "textcore/charset.h"

namespace chartplace {
namespace {

// Every atlas-backed test reads this one file, under the directory the build passes in
// ASTRO_TEST_DATA_DIR. The names, countries and counts expected below come from its rows.
const std::string kSmallAtlas = std::string(ASTRO_TEST_DATA_DIR) + "/atlas-small.tsv";

atlas::Atlas SmallAtlas() {
  return atlas::LoadAtlas(kSmallAtlas);
}

// Sets ASTROGRAMA_ATLAS for the lifetime of the object, as a user would.
class AtlasSetting {
 public:
  // Overwrite flag 1 replaces any earlier value. ListPlaces and CheckPlaceAndZone take no atlas
  // path, so the tests point them at a file this way.
  explicit AtlasSetting(const std::string& path) { setenv("ASTROGRAMA_ATLAS", path.c_str(), 1); }
  // Unsets rather than restoring, so a setting made before the test is gone after it.
  ~AtlasSetting() { unsetenv("ASTROGRAMA_ATLAS"); }
};

// Matching ignores case and marks, follows alternate names such as Bukarest and Klausenburg, and
// narrows by the country code or region after a comma; others counts the same-named places not
// taken. Traced: "Paris" has three matches, takes FR and leaves 2; "Paris, US" keeps two, takes TX
// and leaves 1; "paris, tn" keeps one and leaves 0.
TEST(LookUpPlace, TakesTheMostPopulousOfTheNameAsTyped) {
  const atlas::Atlas a = SmallAtlas();
  const struct {
    const char* query;
    const char* name;
    const char* country;
    std::size_t others;
  } cases[] = {
      {"București", "Bucharest", "RO", 0},
      {"Bucuresti", "Bucharest", "RO", 0},
      {"BUCUREŞTI", "Bucharest", "RO", 0},
      {"Bukarest", "Bucharest", "RO", 0},
      {"iasi", "Iaşi", "RO", 0},
      {"Paris", "Paris", "FR", 2},
      {"Paris, US", "Paris", "US", 1},
      {"paris, tn", "Paris", "US", 0},
      {"Vaslui", "Vaslui", "RO", 1},
      {"Vaslui, Dambovita", "Vaslui", "RO", 0},
      {"Klausenburg", "Cluj-Napoca", "RO", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const PlaceLookup found = LookUpPlace(a, c.query);
    // ASSERT ends the whole test on a failed lookup, so the later cases go unchecked.
    ASSERT_EQ(found.status, 0) << found.problem;
    EXPECT_EQ(found.chosen.place.name, c.name);
    EXPECT_EQ(found.chosen.place.country, c.country);
    EXPECT_EQ(found.chosen.others, c.others);
  }
  // The region keeps its marks in the atlas, although the query was typed without them.
  EXPECT_EQ(LookUpPlace(a, "Vaslui, Dambovita").chosen.place.region, "Dâmbovița");
}

// The atlas's decimal degrees (north and east positive) become the charts' dot notation
// (east and south negative), and read back to the atlas's values exactly.
TEST(LookUpPlace, CoordinatesInTheChartsNotation) {
  const atlas::Atlas a = SmallAtlas();
  const PlaceLookup tx = LookUpPlace(a, "Paris, TX");
  ASSERT_EQ(tx.status, 0);
  EXPECT_DOUBLE_EQ(astrocore::DotMinutesToDecimal(tx.chosen.placeLatitude), 33.66094);
  EXPECT_DOUBLE_EQ(astrocore::DotMinutesToDecimal(tx.chosen.placeLongitude), 95.55551)
      << "west positive";
  const PlaceLookup bucharest = LookUpPlace(a, "Bucuresti");
  EXPECT_DOUBLE_EQ(astrocore::DotMinutesToDecimal(bucharest.chosen.placeLongitude), -26.10626);
  // Traced: 26.10626 degrees is 26 degrees and 0.10626 × 60 = 6.3756 minutes, written
  // east-negative as -26.063756. NEAR allows for rounding in the last bits of the conversion.
  EXPECT_NEAR(bucharest.chosen.placeLongitude, -26.063756, 1e-12);
  EXPECT_NEAR(bucharest.chosen.placeLatitude, 44.25935, 1e-12);
}

// The statuses follow the rule stated for CheckPlaceAndZone below: 2 when the query names nothing,
// and 1 when the atlas cannot be read. The no-match message offers three names from the atlas.
TEST(LookUpPlace, NoMatchNamesTheClosestAndAnUnreadableAtlasSaysWhy) {
  const PlaceLookup none = LookUpPlace(SmallAtlas(), "Pariss");
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.problem,
            "--place found no place named 'Pariss' in the atlas; the closest names: Paris, Iasi, "
            "Vaslui");
  // LoadAtlas returns even for a missing file. The failure only shows when LookUpPlace runs, with
  // the path in the message.
  const PlaceLookup missing = LookUpPlace(atlas::LoadAtlas("/nonexistent/atlas.tsv"), "Paris");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.problem, "no atlas at /nonexistent/atlas.tsv");
}

// PlaceLine returns the program's single-byte text, so each line is turned into UTF-8 before
// comparing. Coordinates are the chart notation rounded to four places (44.25935 → 44.2594N). The
// bracket holds region and country, and the tail about other places appears only when others is
// above zero, with a singular wording for one.
TEST(PlaceLine, SaysWhichPlaceWasTakenAndHowManyOthersHaveTheName) {
  const atlas::Atlas a = SmallAtlas();
  const struct {
    const char* query;
    const char* line;  // UTF-8
  } cases[] = {
      {"Bucuresti",
       "Locul: Bucharest (Bucuresti, RO) - Latitudine:44.2594N, Longitudine:-26.0638E"},
      {"Paris",
       "Locul: Paris (Paris, FR) - Latitudine:48.5120N, Longitudine:-2.2093E; cel mai populat, "
       "alte 2 locuri au acest nume (--find-place le arată)"},
      {"Paris, US",
       "Locul: Paris (TX, US) - Latitudine:33.3966N, Longitudine:95.3333V; cel mai populat, "
       "încă un loc are acest nume (--find-place îl arată)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(textcore::Cp437ToUtf8(PlaceLine(LookUpPlace(a, c.query).chosen)), c.line);
  }
  // Only name and others are set, and find looks just for the count phrase. The cases show the
  // wording turns on more than size: 19 and 101 take no "de", while 20 and 200 do.
  ChosenPlace many;
  many.place.name = "X";
  for (const auto& [others, words] : {std::pair<std::size_t, const char*>{19, "alte 19 locuri"},
                                      {20, "alte 20 de locuri"},
                                      {101, "alte 101 locuri"},
                                      {200, "alte 200 de locuri"}}) {
    many.others = others;
    EXPECT_NE(PlaceLine(many).find(words), std::string::npos) << others;
  }
}

// ProgramBytes writes UTF-8 in the programs' single-byte set. A letter the set lacks loses its
// mark (ș, ş, ḩ, ī, ā), and the opening quote becomes an apostrophe. A letter with no counterpart,
// a control byte and an invalid byte each become one '?', as the Cyrillic letters and the ESC byte
// show, while the printable "[2J" after ESC stays.
TEST(ProgramBytes, AtlasNamesInTheProgramsCharacterSet) {
  const struct {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"București", "Bucuresti"},
      {"Iaşi", "Iasi"},
      {"Brăila", "Br\x85ila"},
      {"Al Ḩasakah", "Al Hasakah"},
      {"Ad Dīwānīyah", "Ad Diwaniyah"},
      {"Al ‘Amārah", "Al 'Amarah"},
      {"Москва", "??????"},
      {"bad\x01\x1b[2Jname\xff", "bad??[2Jname?"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramBytes(c.utf8), c.bytes) << c.utf8;
  // A name the set cannot show is written with the atlas's plain name.
  atlas::Place place;
  place.name = "Al Ḩasakah";
  place.plainName = "Al Hasakah";
  EXPECT_EQ(ShownName(place), "Al Hasakah");
  place.name = "Brăila";
  place.plainName = "Braila";
  EXPECT_EQ(ShownName(place), "Br\x85ila") << "ă is in the set";
}

// Runs ListPlaces into memory streams and returns its standard output; the status and standard
// error come back through the references. "natalchart" prefixes each error line, and the fixed
// moment keeps the Today column the same on every run.
std::string Listing(const std::string& query, int& status, std::string& err) {
  astrotest::MemoryStream out;
  astrotest::MemoryStream errors;
  // 2024-07-01 00:00 UT: summer time north of the equator.
  status = ListPlaces(out.File(), errors.File(), "natalchart", query, 1719792000);
  err = errors.Text();
  return out.Text();
}

// Rows come in the order LookUpPlace ranks them, FR before TX before TN. The GG.MM columns are the
// chart notation of the decimal ones: 48.85341 is 48 degrees and 0.85341 × 60 = 51.2046 minutes,
// shown as 48.5120; 2.34880 E is 20.928 minutes, shown as -2.2093.
TEST(ListPlaces, EveryPlaceOfTheNameWithItsCoordinatesAndZoneToday) {
  const AtlasSetting small(kSmallAtlas);
  int status = -1;
  std::string err;
  EXPECT_EQ(
      Listing("paris", status, err),
      "Name   Region  Country  Latitude    Longitude   GG.MM    GGG.MM   Zone             Today\n"
      "Paris  Paris   FR       48.85341 N  2.34880 E   48.5120  -2.2093  Europe/Paris     "
      "UTC+02:00 (CEST)\n"
      "Paris  TX      US       33.66094 N  95.55551 W  33.3966  95.3333  America/Chicago  "
      "UTC-05:00 (CDT)\n"
      "Paris  TN      US       36.30200 N  88.32671 W  36.1812  88.1960  America/Chicago  "
      "UTC-05:00 (CDT)\n"
      "GG.MM and GGG.MM are the coordinates as the charts take them (degrees.minutes, south "
      "and east negative).\n"
      "--place=\"NAME, COUNTRY\" or --place=\"NAME, REGION\" picks one of them.\n");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(err, "");
  // Nothing of the name: the places whose name begins so.
  EXPECT_NE(Listing("Bucur", status, err).find("Bucharest  "), std::string::npos);
  EXPECT_EQ(status, 0);
  // When neither a whole name nor a beginning matches, nothing goes to standard output and the
  // status is 1, where LookUpPlace gives 2 for the same miss.
  EXPECT_EQ(Listing("Qwzx", status, err), "");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(
      err,
      "natalchart: no place named 'Qwzx' in the atlas; the closest names: Iasi, Paris, Vaslui\n");
}

// Nothing reaches standard output, and the error line carries the program's name and the path.
TEST(ListPlaces, AnUnreadableAtlasIsOneLine) {
  const AtlasSetting missing("/nonexistent/atlas.tsv");
  int status = -1;
  std::string err;
  EXPECT_EQ(Listing("Paris", status, err), "");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err, "natalchart: no atlas at /nonexistent/atlas.tsv\n");
}

// The whole line's checks: what contradicts itself or names nothing known is one line, with
// status 2 for a wrong option and 1 for what cannot be read; a place found is kept.
TEST(CheckPlaceAndZone, RefusesWithOneLineAndKeepsThePlace) {
  const AtlasSetting small(kSmallAtlas);
  // 'auto' clashes with --utc-offset just as a named zone does, but a place with an offset does
  // not. With listing set, neither the clash nor the unknown zone 'Nowhere' is refused.
  const struct {
    const char* what;
    PlaceZoneOptions given;
    int status;
    const char* line;
  } cases[] = {
      {"zone and offset",
       {.utcOffsetGiven = true, .zoneName = "Europe/Bucharest"},
       2,
       "natalchart: --tz and --utc-offset both give the zone: give one of them (see 'natalchart "
       "--help')\n"},
      {"auto and offset",
       {.utcOffsetGiven = true, .zoneName = "auto"},
       2,
       "natalchart: --tz and --utc-offset both give the zone: give one of them (see 'natalchart "
       "--help')\n"},
      {"unknown zone",
       {.zoneName = "Europe/Bucuresti"},
       2,
       "natalchart: --tz names no zone of the time-zone database: 'Europe/Bucuresti' (a name such "
       "as Europe/Bucharest, or auto) (see 'natalchart --help')\n"},
      {"a path for a zone", {.zoneName = "../../etc/passwd"}, 2, nullptr},
      {"no such place", {.placeQuery = "Xqz"}, 2, nullptr},
      {"known zone", {.zoneName = "America/New_York"}, 0, ""},
      {"place and offset", {.utcOffsetGiven = true, .placeQuery = "Paris, FR"}, 0, ""},
      {"listing only", {.utcOffsetGiven = true, .zoneName = "Nowhere", .listing = true}, 0, ""},
  };
  // Designated initializers leave the other fields at their defaults. A null line means only the
  // shape of the output is checked.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    astrotest::MemoryStream err;
    const PlaceZoneCheck check = CheckPlaceAndZone(c.given, "natalchart", err.File());
    EXPECT_EQ(check.status, c.status);
    const std::string line = err.Text();
    if (c.line != nullptr) {
      EXPECT_EQ(line, c.line);
    }
    // Whatever is written is at most one line: either empty, or with its only newline at the end.
    EXPECT_EQ(line.empty() || line.find('\n') == line.size() - 1, true) << line;
    // A place is kept exactly when the check passes and a query was given.
    EXPECT_EQ(check.place.has_value(), c.status == 0 && !c.given.placeQuery.empty());
  }
  astrotest::MemoryStream err;
  // The place kept is the one LookUpPlace takes for the same query, the TX one.
  EXPECT_EQ(
      CheckPlaceAndZone({.placeQuery = "Paris, US"}, "natalchart", err.File()).place->place.region,
      "TX");
}

// A place query and the zone 'auto' both fail on a missing atlas with status 1 and the same line,
// whose prefix comes from the program-name argument.
TEST(CheckPlaceAndZone, AnUnreadableAtlasIsStatusOneBeforeAnyQuestion) {
  const AtlasSetting missing("/nonexistent/atlas.tsv");
  for (const PlaceZoneOptions& given :
       {PlaceZoneOptions{.placeQuery = "Paris"}, PlaceZoneOptions{.zoneName = "auto"}}) {
    astrotest::MemoryStream err;
    EXPECT_EQ(CheckPlaceAndZone(given, "chartanim", err.File()).status, 1);
    EXPECT_EQ(err.Text(), "chartanim: no atlas at /nonexistent/atlas.tsv\n");
  }
  // A named zone needs no atlas.
  astrotest::MemoryStream err;
  EXPECT_EQ(CheckPlaceAndZone({.zoneName = "Europe/Bucharest"}, "chartanim", err.File()).status, 0);
}

}  // namespace
}  // namespace chartplace
