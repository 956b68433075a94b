// The atlas's places sorted into cells of half a degree of latitude by half of longitude, so that
// the place nearest to a point is found among the cells around it instead of the whole atlas:
// the place NearestPlace gives, thousands of times quicker, for a run that asks for many
// points (a batch of charts).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "atlas/atlas.h"

namespace atlas {

// Cells along a degree: small enough that the cells round a point of a crowded land hold a few
// dozen places, not hundreds.
inline constexpr int kCellsPerDegree = 2;
inline constexpr int kGridRows = 180 * kCellsPerDegree;     // latitude -90..90
inline constexpr int kGridColumns = 360 * kCellsPerDegree;  // longitude -180..180

// A place's position kept beside the others of its cell, with its index in `places`: its
// coordinates and its point on the unit sphere, whose straight distances order places as
// their angles do, without a sine.
struct GridPoint {
  double x = 0;
  double y = 0;
  double z = 0;
  double latitude = 0;
  double longitude = 0;
  std::uint32_t place = 0;
};

struct PlaceGrid {
  AtlasStatus status = AtlasStatus::kMissing;
  std::string problem;        // when status is not kOk
  std::vector<Place> places;  // the atlas's order
  // The points of cell c (row * kGridColumns + column, from -90 and -180) are
  // points[cellStart[c]] up to points[cellStart[c + 1]], in the atlas's order.
  std::vector<std::uint32_t> cellStart;
  std::vector<GridPoint> points;
};

// The grid of every place of the atlas; the atlas's status and problem when it cannot be read
// or a row is malformed.
PlaceGrid MakePlaceGrid(const Atlas& atlas);

// The place nearest to a point (decimal degrees, north and east positive): the one NearestPlace
// gives, the first in the atlas of equally near ones. Null when the grid holds no place or the
// point is not on the globe.
const Place* NearestGridPlace(const PlaceGrid& grid, double latitude, double longitude);

}  // namespace atlas
