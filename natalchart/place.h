// The place of birth: typed coordinates or one of fifty cities, and the zone it implies.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "chartplace/place_option.h"
#include "console/console.h"
#include "textcore/cp437_literal.h"

namespace natalchart {

using textcore::literals::operator""_cp437;

// Whole degrees and minutes with hemisphere flags, as the table lists them.
struct City {
  std::string_view name;  // at most 21 characters, code page 437
  int latitudeDegrees;
  int latitudeMinutes;
  int southFlag;  // 0 north, 1 south
  int longitudeDegrees;
  int longitudeMinutes;
  int eastFlag;  // 0 west, 1 east
};

inline constexpr int kCityCount = 50;
// The city a city number outside the table falls back to when it cannot be asked again.
inline constexpr int kFallbackCityNumber = 11;

// Entry i of the table is kCityTable[i - 1].
inline constexpr std::array<City, kCityCount> kCityTable = {{
    {"Alba Iulia"_cp437, 46, 5, 0, 23, 35, 1},
    {"Alexandria"_cp437, 43, 55, 0, 25, 20, 1},
    {"Arad"_cp437, 46, 15, 0, 21, 15, 1},
    {"Bacău"_cp437, 46, 35, 0, 26, 55, 1},
    {"Baia Mare"_cp437, 47, 40, 0, 23, 30, 1},
    {"Bistrita"_cp437, 47, 10, 0, 24, 30, 1},
    {"Botosani"_cp437, 47, 40, 0, 26, 40, 1},
    {"Brad"_cp437, 46, 10, 0, 22, 40, 1},
    {"Brasov"_cp437, 45, 40, 0, 25, 35, 1},
    {"Brăila"_cp437, 45, 16, 0, 27, 58, 1},
    {"Bucuresti"_cp437, 44, 25, 0, 26, 5, 1},
    {"Buzău"_cp437, 45, 10, 0, 26, 50, 1},
    {"Călan"_cp437, 45, 45, 0, 23, 0, 1},
    {"Călărasi"_cp437, 44, 10, 0, 27, 20, 1},
    {"Câmpulung Moldovenesc"_cp437, 47, 30, 0, 25, 30, 1},
    {"Cluj"_cp437, 46, 45, 0, 23, 35, 1},
    {"Comănesti"_cp437, 45, 25, 0, 26, 25, 1},
    {"Constanta"_cp437, 44, 15, 0, 28, 40, 1},
    {"Craiova"_cp437, 44, 20, 0, 23, 50, 1},
    {"Deva"_cp437, 45, 50, 0, 22, 55, 1},
    {"Drobeta Turnu Severin"_cp437, 44, 40, 0, 22, 35, 1},
    {"Galati"_cp437, 45, 30, 0, 28, 0, 1},
    {"Giurgiu"_cp437, 43, 50, 0, 25, 55, 1},
    {"Iasi"_cp437, 47, 10, 0, 27, 30, 1},
    {"Lugoj"_cp437, 45, 40, 0, 21, 55, 1},
    {"Medias"_cp437, 46, 15, 0, 24, 20, 1},
    {"Miercurea Ciuc"_cp437, 46, 25, 0, 25, 40, 1},
    {"Odorheiu Secuiesc"_cp437, 46, 20, 0, 25, 20, 1},
    {"Oradea"_cp437, 47, 5, 0, 21, 55, 1},
    {"Orsova"_cp437, 44, 45, 0, 22, 25, 1},
    {"Petrosani"_cp437, 45, 25, 0, 23, 20, 1},
    {"Piatra Neamt"_cp437, 46, 55, 0, 26, 20, 1},
    {"Pitesti"_cp437, 44, 50, 0, 24, 50, 1},
    {"Ploiesti"_cp437, 44, 45, 0, 26, 0, 1},
    {"Resita"_cp437, 45, 20, 0, 21, 55, 1},
    {"Râmnicu Vâlcea"_cp437, 45, 10, 0, 24, 15, 1},
    {"Roman"_cp437, 46, 55, 0, 26, 55, 1},
    {"Satu Mare"_cp437, 47, 45, 0, 22, 50, 1},
    {"Sfântu Gheorghe"_cp437, 45, 55, 0, 25, 45, 1},
    {"Sibiu"_cp437, 45, 50, 0, 24, 10, 1},
    {"Slatina"_cp437, 44, 25, 0, 24, 25, 1},
    {"Slobozia"_cp437, 44, 35, 0, 27, 25, 1},
    {"Suceava"_cp437, 47, 35, 0, 26, 15, 1},
    {"Târgoviste"_cp437, 44, 55, 0, 25, 25, 1},
    {"Târgu Jiu"_cp437, 45, 5, 0, 23, 15, 1},
    {"Târgu Mures"_cp437, 46, 30, 0, 24, 30, 1},
    {"Timisoara"_cp437, 45, 40, 0, 21, 10, 1},
    {"Tulcea"_cp437, 45, 10, 0, 28, 45, 1},
    {"Vaslui"_cp437, 46, 40, 0, 27, 40, 1},
    {"Zalău"_cp437, 47, 15, 0, 23, 5, 1},
}};

// Dot notation (GGG.MM, GG.MM), east longitude and south latitude negative.
struct Place {
  double placeLongitude = 0;
  double placeLatitude = 0;
};

// The table entry's coordinates in the dot notation.
Place CityPlace(const City& city);

// The listing line of table entry `number`.
std::string CityListingLine(int number, const City& city);

// The line that confirms the chosen city and its coordinates.
std::string CityConfirmationLine(const City& city, const Place& place);

// Asks whether to use the table, then either reads the two coordinates or lists the
// table (with its pauses) and reads a city number.
Place SelectPlace(console::Console& con);

// The place --place found, shown in one line instead of the place questions.
Place PlaceFromOption(console::Console& con, const chartplace::ChosenPlace& chosen);

// Whole hours between local time and universal time implied by the longitude: the
// nearest whole number to the decimal longitude / 15, halves to even; east negative.
double ZoneFromLongitude(double placeLongitude);

}  // namespace natalchart
