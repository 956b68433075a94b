// The grid's nearest place is NearestPlace's, for points anywhere on the globe: near the
// poles, across the date line, far out at sea, on a place itself, and between places equally
// near (the atlas's first wins).
#include "atlas/place_grid.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

struct Point {
  double latitude;
  double longitude;
};

// A point drawn evenly over the sphere.
Point RandomPoint(std::mt19937_64& random) {
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_real_distribution<double> around(-180.0, 180.0);
  return {std::asin(unit(random)) * 180 / std::numbers::pi, around(random)};
}

// The edges of the globe and of the grid's cells, where a search could go wrong.
std::vector<Point> EdgePoints() {
  return {{90, 0},    {-90, 0},    {90, 180},    {-90, -180},     {89.99, 179.99},
          {0, 180},   {0, -180},   {0, 0},       {-0.5, 179.5},   {45, -179.999},
          {66.5, 90}, {-66.5, 90}, {1e-9, 1e-9}, {-89.5, 100.25}, {12.000001, -0.999999}};
}

void ExpectSameNearest(const atlas::Atlas& atlas, const atlas::PlaceGrid& grid, Point p) {
  const atlas::PlaceSearch scanned = atlas::NearestPlace(atlas, p.latitude, p.longitude);
  const atlas::Place* found = atlas::NearestGridPlace(grid, p.latitude, p.longitude);
  ASSERT_EQ(scanned.places.size(), 1u);
  ASSERT_NE(found, nullptr) << p.latitude << " " << p.longitude;
  EXPECT_EQ(found->name, scanned.places[0].name) << p.latitude << " " << p.longitude;
}

class GridFixture : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }

  atlas::Atlas Write(const std::string& text) {
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("grid-fixture-" + std::to_string(getpid()) + ".tsv");
    std::ofstream(path_) << "# astrograma atlas 1\n" << text;
    return atlas::LoadAtlas(path_.string());
  }

  std::filesystem::path path_;
};

// Places scattered over the globe, thickest near the poles and the date line where the
// cells are narrowest or wrap, some sharing their coordinates, and a country's worth packed
// into a few cells, where a search ends in the query's own cell: every search agrees with
// the whole atlas read row by row.
TEST_F(GridFixture, FindsWhatTheWholeAtlasGives) {
  std::mt19937_64 random(20240601);
  std::string rows;
  std::vector<Point> places;
  std::uniform_real_distribution<double> nearPole(80.0, 90.0);
  std::uniform_real_distribution<double> nearDateLine(175.0, 180.0);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 0; i < 1500; ++i) {
    Point p = RandomPoint(random);
    if (i % 5 == 1) p.latitude = (i % 2 ? 1 : -1) * nearPole(random);
    if (i % 5 == 2) p.longitude = (i % 2 ? 1 : -1) * nearDateLine(random);
    if (i % 50 == 3) p = places[i / 2];  // the same coordinates as an earlier place
    if (i >= 1100) p = {45 + 3 * unit(random), 25 + 3 * unit(random)};
    places.push_back(p);
    char row[160];
    std::snprintf(row, sizeof row, "P%d\t\tp%d\tXX\t\t%.5f\t%.5f\t%d\tEtc/UTC\n", i, i, p.latitude,
                  p.longitude, 100000 - i);
    rows += row;
  }
  const atlas::Atlas atlas = Write(rows);
  ASSERT_EQ(atlas.status, atlas::AtlasStatus::kOk) << atlas.problem;
  const atlas::PlaceGrid grid = atlas::MakePlaceGrid(atlas);
  ASSERT_EQ(grid.status, atlas::AtlasStatus::kOk) << grid.problem;
  ASSERT_EQ(grid.places.size(), 1500u);

  std::vector<Point> queries = EdgePoints();
  for (int i = 0; i < 3000; ++i) queries.push_back(RandomPoint(random));
  for (int i = 0; i < 1000; ++i)
    queries.push_back({44.9 + 3.2 * unit(random), 24.9 + 3.2 * unit(random)});
  for (std::size_t i = 0; i < places.size(); i += 7) queries.push_back(places[i]);
  for (const Point& q : queries) ExpectSameNearest(atlas, grid, q);
}

// Of places equally near, the atlas's first: on one spot, and either side of the point in
// mirror image, in cells searched in either order.
TEST_F(GridFixture, EquallyNearPlacesGiveTheAtlasFirst) {
  const atlas::Atlas atlas = Write(
      "South\t\tsouth\tXX\t\t-1.5\t20\t9\tEtc/UTC\n"
      "North\t\tnorth\tXX\t\t1.5\t20\t8\tEtc/UTC\n"
      "Twin1\t\ttwin1\tXX\t\t10.25\t-179.5\t7\tEtc/UTC\n"
      "Twin2\t\ttwin2\tXX\t\t10.25\t-179.5\t6\tEtc/UTC\n"
      "East\t\teast\tXX\t\t-30\t179.5\t5\tEtc/UTC\n"
      "West\t\twest\tXX\t\t-30\t-179.5\t4\tEtc/UTC\n");
  const atlas::PlaceGrid grid = atlas::MakePlaceGrid(atlas);
  EXPECT_EQ(atlas::NearestGridPlace(grid, 0, 20)->name, "South");
  EXPECT_EQ(atlas::NearestGridPlace(grid, 10.25, -179.5)->name, "Twin1");
  // Across the date line the two sides differ by a rounding at most; whichever it makes
  // nearer, the grid agrees.
  for (const Point q : {Point{0, 20}, Point{-30, 180}, Point{-30, -180}, Point{10, -179}}) {
    ExpectSameNearest(atlas, grid, q);
  }
}

TEST_F(GridFixture, NoPlaceOffTheGlobeOrFromADamagedAtlas) {
  const atlas::Atlas atlas = Write("Only\t\tonly\tXX\t\t45\t25\t1\tEtc/UTC\n");
  const atlas::PlaceGrid grid = atlas::MakePlaceGrid(atlas);
  EXPECT_EQ(atlas::NearestGridPlace(grid, -89.9, -170)->name, "Only");  // the far side
  for (const Point q : {Point{90.5, 0}, Point{0, 180.5}, Point{NAN, 0}, Point{0, INFINITY}}) {
    EXPECT_EQ(atlas::NearestGridPlace(grid, q.latitude, q.longitude), nullptr);
  }

  const atlas::PlaceGrid damaged = atlas::MakePlaceGrid(Write("Cut\t\tcut\tXX\t\t45\n"));
  EXPECT_EQ(damaged.status, atlas::AtlasStatus::kDamaged);
  EXPECT_NE(damaged.problem.find("line 2"), std::string::npos) << damaged.problem;
  EXPECT_EQ(atlas::NearestGridPlace(damaged, 45, 25), nullptr);
  EXPECT_EQ(atlas::MakePlaceGrid(atlas::LoadAtlas("/nonexistent/atlas.tsv")).status,
            atlas::AtlasStatus::kMissing);
}

// The committed atlas, over the world and around Romania, where its places are thickest.
TEST(CommittedAtlasGrid, FindsWhatTheWholeAtlasGives) {
  const atlas::Atlas atlas = atlas::LoadAtlas(ASTRO_SOURCE_ATLAS);
  ASSERT_EQ(atlas.status, atlas::AtlasStatus::kOk) << atlas.problem;
  const atlas::PlaceGrid grid = atlas::MakePlaceGrid(atlas);
  ASSERT_EQ(grid.places.size(), atlas::AllPlaces(atlas).places.size());
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> romaniaLatitude(43.6, 48.3);
  std::uniform_real_distribution<double> romaniaLongitude(20.2, 29.7);
  std::vector<Point> queries = EdgePoints();
  for (int i = 0; i < 60; ++i) queries.push_back(RandomPoint(random));
  for (int i = 0; i < 60; ++i) {
    queries.push_back({romaniaLatitude(random), romaniaLongitude(random)});
  }
  for (const Point& q : queries) ExpectSameNearest(atlas, grid, q);
}

}  // namespace
