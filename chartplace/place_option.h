// The place a chart program's --place option names, looked up in the atlas, and the atlas
// place nearest to a chart's coordinates.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "astrocore/chart.h"
#include "atlas/atlas.h"

namespace chartplace {

// How many of the closest names a query that matched nothing is answered with.
inline constexpr std::size_t kClosestNamesShown = 3;

struct ChosenPlace {
  atlas::Place place;
  std::size_t others = 0;     // the other places the name (and qualifier) matched
  double placeLongitude = 0;  // dot notation (GGG.MM), east negative
  double placeLatitude = 0;   // dot notation (GG.MM), south negative
};

struct PlaceLookup {
  int status = 0;       // 0 found; 1 the atlas could not be read; 2 no place of that name
  std::string problem;  // one line saying why, without the program's name, unless found
  ChosenPlace chosen;
};

// The most populous of the places named `query` (FindPlaces: any case and marks, an optional
// ", XX" country or ", Region"), or why there is none: the closest names when nothing matched.
PlaceLookup LookUpPlace(const atlas::Atlas& atlas, std::string_view query);

// "; the closest names: A, B, C" for a query that matched nothing; empty when none is close.
std::string ClosestNamesText(const atlas::Atlas& atlas, std::string_view query);

// The charts' coordinates (dot notation, east and south negative) of decimal degrees north
// and east.
double PlaceLongitudeOf(double degreesEast);
double PlaceLatitudeOf(double degreesNorth);

// The line shown instead of the place questions, in the programs' bytes: the place, its
// region and country, its coordinates in the notation typed ones have, and how many other
// places have the name.
std::string PlaceLine(const ChosenPlace& chosen);

// The atlas place nearest to the chart's typed coordinates; nothing when the atlas cannot
// be read or the coordinates are not on the globe.
std::optional<atlas::Place> NearestAtlasPlace(const atlas::Atlas& atlas,
                                              const astrocore::ChartInput& typed);

}  // namespace chartplace
