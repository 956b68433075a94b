// --place looked up in the atlas, the line that says which place was taken, and the place
// nearest to typed coordinates.
#include "chartplace/place_option.h"

#include <cmath>

#include "astrocore/angles.h"
#include "chartplace/dot_notation.h"
#include "chartplace/place_text.h"
#include "textcore/cp437_literal.h"
#include "textcore/number_format.h"

namespace chartplace {

namespace {

using textcore::literals::operator""_cp437;

constexpr int kShownDecimals = 4;  // hundredths of a minute
constexpr double kMaxLatitude = 90;
constexpr double kMaxLongitude = 180;

}  // namespace

// Status 1 passes on the atlas's or the search's own problem line, status 2 builds one with the
// closest names, and status 0 takes the first place FindPlaces returns; with four matches, others
// is 3.
PlaceLookup LookUpPlace(const atlas::Atlas& atlas, std::string_view query) {
  PlaceLookup lookup;
  if (atlas.status != atlas::AtlasStatus::kOk) {
    lookup.status = 1;
    lookup.problem = atlas.problem;
    return lookup;
  }
  const atlas::PlaceSearch found = atlas::FindPlaces(atlas, query);
  if (found.status != atlas::AtlasStatus::kOk) {
    lookup.status = 1;
    lookup.problem = found.problem;
    return lookup;
  }
  if (found.places.empty()) {
    lookup.status = 2;
    lookup.problem = "--place found no place named '" + std::string(query) + "' in the atlas" +
                     ClosestNamesText(atlas, query);
    return lookup;
  }
  ChosenPlace& chosen = lookup.chosen;
  chosen.place = found.places.front();
  chosen.others = found.places.size() - 1;
  // The stored degrees are converted once here, so PlaceLine shows them in the notation the charts
  // take, with east negated.
  chosen.placeLongitude = PlaceLongitudeOf(chosen.place.longitude);
  chosen.placeLatitude = PlaceLatitudeOf(chosen.place.latitude);
  return lookup;
}

// Names are joined with ", " after a leading "; the closest names: "; with no close names the text
// stays empty, so the problem line ends right after the quoted query.
std::string ClosestNamesText(const atlas::Atlas& atlas, std::string_view query) {
  std::string text;
  for (const std::string& name : atlas::ClosestNames(atlas, query, kClosestNamesShown)) {
    text += (text.empty() ? "; the closest names: " : ", ") + name;
  }
  return text;
}

double PlaceLongitudeOf(double degreesEast) {
  return DotFromDecimal(-degreesEast) + 0.0;  // the prime meridian is 0, not -0
}

// Latitude keeps its sign, north positive; adding 0.0 turns a -0 latitude into 0.
double PlaceLatitudeOf(double degreesNorth) {
  return DotFromDecimal(degreesNorth) + 0.0;
}

// The hemisphere letters follow the stored signs: a negative latitude is S, else N; a positive
// longitude is V, since east is stored negative, else E, so zero shows as N and E.
std::string PlaceLine(const ChosenPlace& chosen) {
  std::string line =
      "Locul: " + ShownPlace(chosen.place) +
      " - Latitudine:" + textcore::FormatReal(chosen.placeLatitude, 3, kShownDecimals) +
      (chosen.placeLatitude < 0 ? "S" : "N") +
      ", Longitudine:" + textcore::FormatReal(chosen.placeLongitude, 3, kShownDecimals) +
      (chosen.placeLongitude > 0 ? "V" : "E");
  if (chosen.others == 1) {
    line += "; cel mai populat, încă un loc are acest nume (--find-place îl arată)"_cp437;
  } else if (chosen.others > 1) {
    // Romanian counts from 20 on (and whole hundreds) take "de": "25 de locuri".
    const std::size_t lastTwo = chosen.others % 100;
    // With 5 others the text reads "alte 5 locuri"; 25 reads "alte 25 de locuri"; 100, whose last
    // two digits are 00, takes "de"; 119, whose last two digits are 19, does not.
    line += "; cel mai populat, alte " + std::to_string(chosen.others) +
            (lastTwo == 0 || lastTwo >= 20 ? " de" : "") +
            " locuri au acest nume (--find-place le arată)"_cp437;
  }
  return line;
}

std::optional<atlas::Place> NearestAtlasPlace(const atlas::Atlas& atlas,
                                              const astrocore::ChartInput& typed) {
  const double north = astrocore::DotMinutesToDecimal(typed.placeLatitude);
  const double east = -astrocore::DotMinutesToDecimal(typed.placeLongitude);
  // The test is written as a negation so that a NaN coordinate, which fails every comparison, is
  // refused too; the longitude was negated above to make east positive for the atlas.
  if (!(std::fabs(north) <= kMaxLatitude && std::fabs(east) <= kMaxLongitude)) return {};
  const atlas::PlaceSearch nearest = atlas::NearestPlace(atlas, north, east);
  if (nearest.status != atlas::AtlasStatus::kOk || nearest.places.empty()) return {};
  return nearest.places.front();
}

}  // namespace chartplace
