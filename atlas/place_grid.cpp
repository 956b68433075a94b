// The nearest place found cell by cell, ring after ring around the point, until no place
// outside the rings searched can be nearer; see place_grid.h.
#include "atlas/place_grid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace atlas {

namespace {

constexpr double kRadians = std::numbers::pi / 180;
constexpr int kRightAngle = 90;  // degrees

int GridRow(double latitude) {
  return std::clamp(static_cast<int>(std::floor((latitude + 90) * kCellsPerDegree)), 0,
                    kGridRows - 1);
}

int WrappedColumn(int column) {
  return ((column % kGridColumns) + kGridColumns) % kGridColumns;
}

// 180 degrees east is -180: column 0.
int GridColumn(double longitude) {
  return WrappedColumn(static_cast<int>(std::floor((longitude + 180) * kCellsPerDegree)));
}

// The point of the unit sphere at a latitude and longitude (decimal degrees).
void OnSphere(double latitude, double longitude, GridPoint& p) {
  const double phi = latitude * kRadians;
  const double lambda = longitude * kRadians;
  p.x = std::cos(phi) * std::cos(lambda);
  p.y = std::cos(phi) * std::sin(lambda);
  p.z = std::sin(phi);
}

// How much farther than the nearest a place's straight distance may seem, squared, and still
// be as near by its angle: far more than the rounding of either measure.
double Slack(double nearestSquared) {
  return nearestSquared * 1e-8 + 1e-20;
}

// The search: places ordered by their straight distance from the query, squared; those that
// may be the nearest by angle kept for the last comparison.
struct Nearest {
  GridPoint query;
  double squared = HUGE_VAL;  // the least so far
  std::vector<std::pair<double, const GridPoint*>> near;
};

void SearchCell(const PlaceGrid& grid, int row, int column, Nearest& nearest) {
  const std::size_t cell = static_cast<std::size_t>(row) * kGridColumns + column;
  const GridPoint& q = nearest.query;
  for (std::uint32_t i = grid.cellStart[cell]; i < grid.cellStart[cell + 1]; ++i) {
    const GridPoint& p = grid.points[i];
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    const double dz = p.z - q.z;
    const double squared = dx * dx + dy * dy + dz * dz;
    if (squared > nearest.squared + Slack(nearest.squared)) continue;
    nearest.squared = std::min(nearest.squared, squared);
    nearest.near.emplace_back(squared, &p);
  }
}

// Of the places as near as the nearest by straight distance, the nearest by CentralAngle as
// NearestPlace measures it, the atlas's first of equally near ones.
const GridPoint* NearestByAngle(const Nearest& nearest) {
  const GridPoint* best = nullptr;
  double bestAngle = 0;
  const GridPoint& q = nearest.query;
  for (const auto& [squared, p] : nearest.near) {
    if (squared > nearest.squared + Slack(nearest.squared)) continue;
    const double angle = CentralAngle(q.latitude, q.longitude, p->latitude, p->longitude);
    if (best == nullptr || angle < bestAngle || (angle == bestAngle && p->place < best->place)) {
      best = p;
      bestAngle = angle;
    }
  }
  return best;
}

// The cells whose row and column both lie within `ring` cells of the point's (columns counted
// round the globe) are searched once ring 0 to `ring` are: this searches those at exactly
// `ring`.
void SearchRing(const PlaceGrid& grid, int ring, int row, int column, Nearest& nearest) {
  for (int dy = -ring; dy <= ring; ++dy) {
    const int r = row + dy;
    if (r < 0 || r >= kGridRows) continue;
    if (dy == -ring || dy == ring) {
      const int width = std::min(2 * ring + 1, kGridColumns);
      for (int dx = 0; dx < width; ++dx) {
        SearchCell(grid, r, WrappedColumn(column - ring + dx), nearest);
      }
    } else if (2 * ring < kGridColumns) {
      SearchCell(grid, r, WrappedColumn(column - ring), nearest);
      SearchCell(grid, r, WrappedColumn(column + ring), nearest);
    } else if (2 * ring == kGridColumns) {
      SearchCell(grid, r, WrappedColumn(column + ring), nearest);
    }
  }
}

// Where the query lies in its cell, in cells from the cell's south and west edges (0 to 1).
struct CellPosition {
  double north = 0;
  double east = 0;
};

CellPosition PositionInCell(double latitude, double longitude, int row) {
  const double cellsNorth = (latitude + 90) * kCellsPerDegree;
  const double cellsEast = (longitude + 180) * kCellsPerDegree;
  return {.north = cellsNorth - row, .east = cellsEast - std::floor(cellsEast)};
}

// The least angle (radians) from the query to any place outside the cells searched, those
// whose row and column both lie within `ring` cells of the query's. A place beyond the rows
// is at least its difference in latitude away. A place beyond the columns differs in
// longitude by at least d degrees, which puts it beyond the great circle of the meridians d
// degrees either side, at asin(cos latitude * sin d) or more; from 90 degrees apart in
// longitude it is at least 90 degrees less the query's latitude away.
double UnsearchedBound(int ring, int row, CellPosition in, double latitude) {
  double least = HUGE_VAL;
  if (row - ring > 0) least = std::min(least, (ring + in.north) / kCellsPerDegree);
  if (row + ring < kGridRows - 1) least = std::min(least, (ring + 1 - in.north) / kCellsPerDegree);
  least *= kRadians;
  if (2 * ring + 1 < kGridColumns) {
    const double degrees = std::min(ring + in.east, ring + 1 - in.east) / kCellsPerDegree;
    const double across =
        degrees <= kRightAngle
            ? std::asin(std::cos(latitude * kRadians) * std::sin(degrees * kRadians))
            : (kRightAngle - std::fabs(latitude)) * kRadians;
    least = std::min(least, across);
  }
  return std::min(least, std::numbers::pi);  // the whole globe searched: nothing is farther
}

// The straight distance, squared, between two points of the unit sphere an angle apart.
double ChordSquared(double angle) {
  const double half = std::sin(angle / 2);
  return 4 * half * half;
}

}  // namespace

PlaceGrid MakePlaceGrid(const Atlas& atlas) {
  PlaceGrid grid;
  PlaceSearch all = AllPlaces(atlas);
  grid.status = all.status;
  grid.problem = std::move(all.problem);
  if (grid.status != AtlasStatus::kOk) return grid;
  grid.places = std::move(all.places);
  constexpr std::size_t kCells = static_cast<std::size_t>(kGridRows) * kGridColumns;
  grid.cellStart.assign(kCells + 1, 0);
  auto cellOf = [](const Place& p) {
    return static_cast<std::size_t>(GridRow(p.latitude)) * kGridColumns + GridColumn(p.longitude);
  };
  for (const Place& p : grid.places) ++grid.cellStart[cellOf(p) + 1];
  for (std::size_t c = 0; c < kCells; ++c) grid.cellStart[c + 1] += grid.cellStart[c];
  grid.points.resize(grid.places.size());
  std::vector<std::uint32_t> filled(grid.cellStart.begin(), grid.cellStart.end() - 1);
  for (std::uint32_t i = 0; i < grid.places.size(); ++i) {
    const Place& p = grid.places[i];
    GridPoint& point = grid.points[filled[cellOf(p)]++];
    OnSphere(p.latitude, p.longitude, point);
    point.latitude = p.latitude;
    point.longitude = p.longitude;
    point.place = i;
  }
  return grid;
}

const Place* NearestGridPlace(const PlaceGrid& grid, double latitude, double longitude) {
  if (grid.points.empty() || !(std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180)) {
    return nullptr;
  }
  const int row = GridRow(latitude);
  const int column = GridColumn(longitude);
  Nearest nearest;
  OnSphere(latitude, longitude, nearest.query);
  nearest.query.latitude = latitude;
  nearest.query.longitude = longitude;
  const CellPosition in = PositionInCell(latitude, longitude, row);
  for (int ring = 0; ring <= kGridColumns / 2; ++ring) {
    SearchRing(grid, ring, row, column, nearest);
    const double unsearched = ChordSquared(UnsearchedBound(ring, row, in, latitude));
    if (nearest.squared + 2 * Slack(nearest.squared) < unsearched) break;
  }
  const GridPoint* found = NearestByAngle(nearest);
  return found == nullptr ? nullptr : &grid.places[found->place];
}

}  // namespace atlas
