// The place dialogue and the zone; see place.h.
#include "natalchart/place.h"

#include <cmath>
#include <string>

#include "astrocore/angles.h"
#include "chartquestions/chart_questions.h"
#include "textcore/cp437_literal.h"
#include "textcore/number_format.h"

namespace natalchart {

namespace {

constexpr unsigned kByteModulus = 256;
// The listing waits for a key after entries 20 and 40 and after the last one, 50, which is not a
// multiple of 20.
constexpr int kPauseEvery = 20;

// The prompts with Romanian diacritics are _cp437 literals and the plain ASCII ones are not.
constexpr std::string_view kTableQuestion =
    "Folosesti tabelul ptr. alegerea coordonatelor locului ? (1=Da,0=Nu):";
constexpr std::string_view kLongitudePrompt = "Longitudinea locului (E-) (GGG.MM):";
constexpr std::string_view kLatitudePrompt = "Latitudinea locului (S-) (GG.MM):";
constexpr std::string_view kChooseHint = "Ptr.a alege un oras apasă \"1\""_cp437;
constexpr std::string_view kCityNumberPrompt = "Numărul orasului:"_cp437;
constexpr std::string_view kNotInTable = "Numărul nu este în tabel (1-50)."_cp437;

// Longitude is asked before latitude, each in dot notation with east and south negative, as the
// prompts say.
Place ReadTypedPlace(console::Console& con) {
  Place place;
  place.placeLongitude = chartquestions::AskLongitude(con, kLongitudePrompt);
  place.placeLatitude = chartquestions::AskLatitude(con, kLatitudePrompt);
  return place;
}

// Lists the table until Esc at one of the pauses; after entry 50 it starts again.
void ListCities(console::Console& con) {
  // The blank line and the hint come after the inner loop. After Esc at entry 40 they print once
  // and the listing ends; if the list reaches 50 without Esc they print, and listing starts again
  // at entry 1.
  bool stopped = false;
  while (!stopped) {
    for (int number = 1; number <= kCityCount && !stopped; ++number) {
      console::WriteLine(con, CityListingLine(number, kCityTable[number - 1]));
      if (number % kPauseEvery == 0 || number == kCityCount) {
        stopped = console::ReadSingleKey(con) == console::kKeyEsc;
      }
    }
    console::WriteLine(con, "");
    console::WriteLine(con, kChooseHint);
  }
}

// A number outside the table is asked again while someone can answer; once the input
// has failed or ended every answer is 0, so the fallback city is taken instead.
int ReadCityNumber(console::Console& con) {
  // An answer of 0 or 51 gets the not-in-table line and the question again. Once con.inputError is
  // set, entry 11 (Bucuresti) is returned, so the loop cannot spin on an ended input.
  for (;;) {
    console::WritePrompt(con, kCityNumberPrompt);
    unsigned number = console::ReadWhole(con, kByteModulus);
    if (number >= 1 && number <= kCityCount) return static_cast<int>(number);
    if (con.inputError) return kFallbackCityNumber;
    console::WriteLine(con, kNotInTable);
  }
}

Place ReadTablePlace(console::Console& con) {
  ListCities(con);
  // ReadCityNumber returns 1 to 50, so the index is 0 to 49.
  const City& city = kCityTable[ReadCityNumber(con) - 1];
  Place place = CityPlace(city);
  console::WriteLine(con, CityConfirmationLine(city, place));
  return place;
}

}  // namespace

// Minutes go in as hundredths, giving dot notation rather than decimal degrees. Bucuresti (44, 25,
// 26, 5, east) gives latitude 44.25 and longitude -26.05. Only a flag equal to 1 flips the sign.
Place CityPlace(const City& city) {
  Place place;
  place.placeLatitude = city.latitudeDegrees + city.latitudeMinutes / 100.0;
  if (city.southFlag == 1) place.placeLatitude = -place.placeLatitude;
  place.placeLongitude = city.longitudeDegrees + city.longitudeMinutes / 100.0;
  if (city.eastFlag == 1) place.placeLongitude = -place.placeLongitude;
  return place;
}

// Minutes are printed unpadded, so Bucuresti lists as "11.Bucuresti - Lat.44", degree sign, "25'N,
// Long.26", degree sign, "5'E". A flag of 0 gives N or V, and any other value gives S or E.
std::string CityListingLine(int number, const City& city) {
  std::string line = std::to_string(number) + "." + std::string(city.name);
  line += " - Lat." + std::to_string(city.latitudeDegrees) + textcore::kDegreeSign +
          std::to_string(city.latitudeMinutes) + "'" + (city.southFlag == 0 ? "N" : "S");
  line += ", Long." + std::to_string(city.longitudeDegrees) + textcore::kDegreeSign +
          std::to_string(city.longitudeMinutes) + "'" + (city.eastFlag == 0 ? "V" : "E");
  return line;
}

// The place holds signed values, so an eastern city's longitude is passed to FormatReal negative
// while the letter still says E.
std::string CityConfirmationLine(const City& city, const Place& place) {
  return std::string(city.name) +
         " - Latitudine:" + textcore::FormatReal(place.placeLatitude, 3, 3) +
         (city.southFlag == 0 ? "N" : "S") +
         ", Longitudine:" + textcore::FormatReal(place.placeLongitude, 3, 3) +
         (city.eastFlag == 0 ? "V" : "E");
}

Place SelectPlace(console::Console& con) {
  console::WritePrompt(con, kTableQuestion);
  unsigned useTable = console::ReadWhole(con, kByteModulus);
  // Only an answer of 0 means typed coordinates, and any other number opens the table.
  return useTable == 0 ? ReadTypedPlace(con) : ReadTablePlace(con);
}

Place PlaceFromOption(console::Console& con, const chartplace::ChosenPlace& chosen) {
  console::WriteLine(con, chartplace::PlaceLine(chosen));
  return {.placeLongitude = chosen.placeLongitude, .placeLatitude = chosen.placeLatitude};
}

// Example: Bucuresti's -26.05 becomes about -26.083 decimal degrees, and -26.083 / 15 = -1.74,
// which rounds to -2. Under the default rounding mode a half goes to even: 22.30 gives 22.5 / 15 =
// 1.5, which rounds to 2.
double ZoneFromLongitude(double placeLongitude) {
  // Kept in double: a huge or non-finite longitude gives a huge or non-finite zone,
  // never an out-of-range conversion. Adding 0 turns a rounded -0 into 0.
  return std::nearbyint(astrocore::DotMinutesToDecimal(placeLongitude) / 15) + 0.0;
}

}  // namespace natalchart
