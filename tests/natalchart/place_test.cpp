// The city table, the place dialogue and the zone from the longitude.
#include "natalchart/place.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "natalchart/city_listing_text.h"
#include "support/memory_console.h"

namespace {

using astrotest::MemoryConsole;
using natalchart::kCityTable;
using natalchart_test::kCityPrompt;
using natalchart_test::kHint;
using natalchart_test::kTableQuestion;
using natalchart_test::Listing;

// The message written after the city prompt each time the number typed is outside entries 1 to 50;
// the rejected-number test expects it once per rejected answer, each time following a fresh city
// prompt.
const std::string kNotInTable = "Num\x85rul nu este \x8Cn tabel (1-50).\n";

// One table entry: its one-based number and the exact listing line that CityListingLine must
// produce for it.
struct ListingCase {
  int number;
  const char* line;
};

// Googletest calls this overload to name a parameter in failure output, so a failing case reads
// "entry 10" instead of a dump of the struct.
void PrintTo(const ListingCase& c, std::ostream* os) {
  *os << "entry " << c.number;
}

class ListingLineTest : public testing::TestWithParam<ListingCase> {};

// The chosen entries cover one- and two-digit numbers and small minutes: entry 1 must print its
// latitude minutes as "5'", not "05'", and entry 13 its longitude minutes as "0'".
TEST_P(ListingLineTest, WritesNumbersWithoutLeadingBlanksOrZeros) {
  const ListingCase& c = GetParam();
  // The table is indexed from zero while the listing numbers its entries from one.
  EXPECT_EQ(natalchart::CityListingLine(c.number, kCityTable[c.number - 1]), c.line);
}

INSTANTIATE_TEST_SUITE_P(Entries, ListingLineTest,
                         testing::Values(ListingCase{1,
                                                     "1.Alba Iulia - Lat.46\xf8"
                                                     "5'N, Long.23\xf8"
                                                     "35'E"},
                                         ListingCase{10,
                                                     "10.Br\x85ila - Lat.45\xf8"
                                                     "16'N, Long.27\xf8"
                                                     "58'E"},
                                         ListingCase{11,
                                                     "11.Bucuresti - Lat.44\xf8"
                                                     "25'N, Long.26\xf8"
                                                     "5'E"},
                                         ListingCase{13,
                                                     "13.C\x85lan - Lat.45\xf8"
                                                     "45'N, Long.23\xf8"
                                                     "0'E"},
                                         ListingCase{15,
                                                     "15.C\x83mpulung Moldovenesc - Lat.47\xf8"
                                                     "30'N, Long.25\xf8"
                                                     "30'E"},
                                         ListingCase{20,
                                                     "20.Deva - Lat.45\xf8"
                                                     "50'N, Long.22\xf8"
                                                     "55'E"},
                                         ListingCase{36,
                                                     "36.R\x83mnicu V\x83lcea - Lat.45\xf8"
                                                     "10'N, Long.24\xf8"
                                                     "15'E"},
                                         ListingCase{50,
                                                     "50.Zal\x85u - Lat.47\xf8"
                                                     "15'N, Long.23\xf8"
                                                     "5'E"}));

// A made-up city with the south flag set and the east flag clear: the letters follow the flags (S
// and V), and CityPlace packs degrees and minutes as GG.MM with south negative and west positive,
// so 33°55' south becomes -33.55 and 18°25' west becomes 18.25.
TEST(ListingLine, HemisphereLettersFollowTheFlags) {
  natalchart::City south{"Sud", 33, 55, 1, 18, 25, 0};
  EXPECT_EQ(natalchart::CityListingLine(7, south),
            "7.Sud - Lat.33\xf8"
            "55'S, Long.18\xf8"
            "25'V");
  natalchart::Place place = natalchart::CityPlace(south);
  // Exact double equality: CityPlace must produce the very double that the literal -33.55 denotes,
  // not merely a close one.
  EXPECT_EQ(place.placeLatitude, -33.55);
  EXPECT_EQ(place.placeLongitude, 18.25);
  EXPECT_EQ(natalchart::CityConfirmationLine(south, place),
            "Sud - Latitudine:-33.550S, Longitudine:18.250V");
}

// Each entry must have a name of at most 21 characters, the north and east flags, latitude degrees
// in 43..48, longitude degrees in 20..29, and minutes below 60.
TEST(CityTable, EveryEntryIsANorthernEasternRomanianCity) {
  for (const natalchart::City& city : kCityTable) {
    EXPECT_LE(city.name.size(), 21u) << city.name;
    EXPECT_EQ(city.southFlag, 0) << city.name;
    EXPECT_EQ(city.eastFlag, 1) << city.name;
    EXPECT_TRUE(city.latitudeDegrees >= 43 && city.latitudeDegrees <= 48) << city.name;
    EXPECT_TRUE(city.longitudeDegrees >= 20 && city.longitudeDegrees <= 29) << city.name;
    EXPECT_TRUE(city.latitudeMinutes < 60 && city.longitudeMinutes < 60) << city.name;
  }
}

// A table number, the place coordinates expected in GG.MM form with east negative, and the
// confirmation line printed after the choice.
struct CityCase {
  int number;
  double placeLongitude;
  double placeLatitude;
  const char* confirmation;
};

void PrintTo(const CityCase& c, std::ostream* os) {
  *os << "entry " << c.number;
}

class CityPlaceTest : public testing::TestWithParam<CityCase> {};

// Entry 10, at 45°16'N 27°58'E, gives longitude -27.58 and latitude 45.16; the confirmation prints
// both to three decimals and keeps the letter E beside the negative longitude.
TEST_P(CityPlaceTest, GivesDotNotationEastNegative) {
  const CityCase& c = GetParam();
  const natalchart::City& city = kCityTable[c.number - 1];
  natalchart::Place place = natalchart::CityPlace(city);
  EXPECT_EQ(place.placeLongitude, c.placeLongitude);
  EXPECT_EQ(place.placeLatitude, c.placeLatitude);
  EXPECT_EQ(natalchart::CityConfirmationLine(city, place), c.confirmation);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CityPlaceTest,
    testing::Values(
        CityCase{10, -27.58, 45.16, "Br\x85ila - Latitudine:45.160N, Longitudine:-27.580E"},
        CityCase{11, -26.05, 44.25, "Bucuresti - Latitudine:44.250N, Longitudine:-26.050E"},
        CityCase{13, -23.00, 45.45, "C\x85lan - Latitudine:45.450N, Longitudine:-23.000E"},
        CityCase{1, -23.35, 46.05, "Alba Iulia - Latitudine:46.050N, Longitudine:-23.350E"}));

// A longitude in place form (GGG.MM, east negative) and the whole-hour zone expected from it.
struct ZoneCase {
  double placeLongitude;
  double zone;
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
  *os << "longitude " << c.placeLongitude;
}

class ZoneTest : public testing::TestWithParam<ZoneCase> {};

// The minutes part is read as minutes: -22.30 is 22°30', and 22.5/15 = 1.5 rounds to even, giving
// -2; -7.30 gives 0.5 and so 0, and -21.14 gives 1.42 and so -1.
TEST_P(ZoneTest, NearestWholeHourHalvesToEven) {
  const ZoneCase& c = GetParam();
  double zone = natalchart::ZoneFromLongitude(c.placeLongitude);
  EXPECT_EQ(zone, c.zone) << c.placeLongitude;
  // Zones that round to zero, such as the one for -7.30, must come back as positive zero.
  EXPECT_FALSE(std::signbit(zone) && zone == 0) << "negative zero for " << c.placeLongitude;
}

INSTANTIATE_TEST_SUITE_P(Examples, ZoneTest,
                         testing::Values(ZoneCase{-26.06, -2}, ZoneCase{-22.53, -2},
                                         ZoneCase{-21.14, -1}, ZoneCase{0, 0}, ZoneCase{-22.30, -2},
                                         ZoneCase{-7.30, 0}, ZoneCase{7.30, 0}, ZoneCase{22.30, 2},
                                         ZoneCase{-26.05, -2}, ZoneCase{74.00, 5},
                                         ZoneCase{-180.00, -12}, ZoneCase{1e308, 1e308 / 15}));

// A NaN longitude must give NaN and an infinite one a non-finite zone, without the call failing.
TEST(Zone, NonFiniteLongitudeGivesNoNumberButNoFault) {
  EXPECT_TRUE(std::isnan(natalchart::ZoneFromLongitude(std::nan(""))));
  EXPECT_FALSE(
      std::isfinite(natalchart::ZoneFromLongitude(std::numeric_limits<double>::infinity())));
}

// Answering 0 skips the table; the two typed values come back unchanged, as GG.MM, with no
// conversion to decimal degrees.
TEST(SelectPlace, TypedCoordinatesComeBackExactlyAsTyped) {
  MemoryConsole mc("0\n-26.05\n44.25\n");
  natalchart::Place place = natalchart::SelectPlace(mc.con);
  EXPECT_EQ(place.placeLongitude, -26.05);
  EXPECT_EQ(place.placeLatitude, 44.25);
  EXPECT_EQ(mc.Output(), kTableQuestion + "Longitudinea locului (E-) (GGG.MM):" +
                             "Latitudinea locului (S-) (GG.MM):");
}

// The table answer is kept as a byte: 256, 512 and -256 all become 0, so the typed coordinates
// follow, and "512 da" shows that text after the number is ignored; -255 becomes 1 and opens the
// listing.
TEST(SelectPlace, TableAnswerIsKeptModulo256) {
  for (const char* answer : {"256\n", "512 da\n", "-256\n"}) {
    MemoryConsole mc(std::string(answer) + "1.5\n2.5\n");
    natalchart::Place place = natalchart::SelectPlace(mc.con);
    EXPECT_EQ(place.placeLongitude, 1.5) << answer;
    EXPECT_EQ(place.placeLatitude, 2.5) << answer;
  }
  MemoryConsole table(
      "-255\n\x1b"
      "13\n");  // -255 is 1 in a byte
  EXPECT_EQ(natalchart::SelectPlace(table.con).placeLongitude, -23.00);
}

// Answer 1 lists the table in pages of 20; Esc at the first pause ends the listing, writes the
// hint and asks for the city number, so 11 picks Bucuresti.
TEST(SelectPlace, EscAtTheFirstPauseListsTwentyCities) {
  MemoryConsole mc(
      "1\n\x1b"
      "11\n");
  natalchart::Place place = natalchart::SelectPlace(mc.con);
  EXPECT_EQ(place.placeLongitude, -26.05);
  EXPECT_EQ(place.placeLatitude, 44.25);
  EXPECT_EQ(mc.Output(), kTableQuestion + Listing(1, 20) + kHint + kCityPrompt +
                             "Bucuresti - Latitudine:44.250N, Longitudine:-26.050E\n");
}

TEST(SelectPlace, OtherKeysRunThroughTheTableAndStartAgain) {
  // Keys at 20, 40 (Enter), 50, then 20 of the second round, then Esc at 40.
  MemoryConsole mc(
      "1\n \na\x01\x1b"
      "10\n");
  // Any key other than Esc goes on, and a key at the pause after entry 50 starts the table again
  // from entry 1; the output shows a full pass of 50 entries and a second pass stopped at 40.
  natalchart::Place place = natalchart::SelectPlace(mc.con);
  EXPECT_EQ(place.placeLongitude, -27.58);
  EXPECT_EQ(mc.Output(), kTableQuestion + Listing(1, 50) + kHint + Listing(1, 40) + kHint +
                             kCityPrompt +
                             "Br\x85ila - Latitudine:45.160N, Longitudine:-27.580E\n");
}

TEST(SelectPlace, CityNumberIsKeptModulo256) {
  MemoryConsole mc(
      "1\n\x1b"
      "267\n");  // 267 is 11 in a byte
  EXPECT_EQ(natalchart::SelectPlace(mc.con).placeLongitude, -26.05);
}

// The answers 0, 51, 255 and -1 (255 as a byte) are each rejected; 50 is then taken, and Zalau at
// 47°15'N 23°5'E becomes 47.15 and -23.05, minutes 5 packed as .05.
TEST(SelectPlace, NumberOutsideTheTableIsAskedAgain) {
  MemoryConsole mc(
      "1\n\x1b"
      "0\n51\n255\n-1\n50\n");
  natalchart::Place place = natalchart::SelectPlace(mc.con);
  EXPECT_EQ(place.placeLongitude, -23.05);
  EXPECT_EQ(place.placeLatitude, 47.15);
  std::string again = kCityPrompt + kNotInTable;
  EXPECT_EQ(mc.Output(), kTableQuestion + Listing(1, 20) + kHint + again + again + again + again +
                             kCityPrompt + "Zal\x85u - Latitudine:47.150N, Longitudine:-23.050E\n");
}

// Input that runs out or is not a number at some point of the dialogue, and the label that PrintTo
// shows for it.
struct EndCase {
  const char* input;
  const char* why;
};

void PrintTo(const EndCase& c, std::ostream* os) {
  *os << c.why;
}

class SelectPlaceEndTest : public testing::TestWithParam<EndCase> {};

// Once nobody can answer, a number outside the table falls back to Bucuresti at once.
TEST_P(SelectPlaceEndTest, FallsBackToBucurestiWithoutLooping) {
  MemoryConsole mc(GetParam().input);
  natalchart::Place place = natalchart::SelectPlace(mc.con);
  // Each ending must set the console's input-error flag and still return Bucuresti's coordinates,
  // rather than asking again forever.
  EXPECT_TRUE(mc.con.inputError) << GetParam().why;
  EXPECT_EQ(place.placeLongitude, -26.05) << GetParam().why;
  EXPECT_EQ(place.placeLatitude, 44.25) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectPlaceEndTest,
                         testing::Values(EndCase{"1\n\x1b", "input ends at the city number"},
                                         EndCase{"1\n\x1b"
                                                 "x\n",
                                                 "city number not a number"},
                                         EndCase{"1\n\x1b"
                                                 "77\n",
                                                 "out of the table, then the input ends"},
                                         EndCase{"1\n ", "input ends at the second pause"},
                                         EndCase{"1\n", "input ends at the first pause"}));

// When input ends at the first pause, the output stops after entry 20: neither the hint nor the
// city prompt is written.
TEST(SelectPlace, InputEndingAtTheFirstPauseStopsTheListingThere) {
  MemoryConsole mc("1\n");
  natalchart::SelectPlace(mc.con);
  EXPECT_EQ(mc.Output(), kTableQuestion + Listing(1, 20));
}

// Empty input at the first question counts as a typed 0, and both coordinates stay 0; the
// coordinate prompts are not written at all.
TEST(SelectPlace, EndOfInputAtTheTableQuestionMeansTypedZeros) {
  MemoryConsole mc("");
  natalchart::Place place = natalchart::SelectPlace(mc.con);
  EXPECT_EQ(place.placeLongitude, 0);
  EXPECT_EQ(place.placeLatitude, 0);
  EXPECT_EQ(mc.Output(), kTableQuestion);
}

}  // namespace
