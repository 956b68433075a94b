// The offline atlas: populated places with their coordinates, population and IANA time zone,
// read from the suite's atlas file (made from GeoNames by tools/atlas), and looked up by name
// or by nearness.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace atlas {

// The first line of an atlas file, naming its format.
inline constexpr std::string_view kAtlasHeader = "# astrograma atlas 1";
// The file's name in the suite's data folder.
inline constexpr std::string_view kAtlasFileName = "atlas.tsv";
// Where the atlas's places come from, as the programs credit it.
inline constexpr std::string_view kAtlasCredit =
    "Places: GeoNames (https://www.geonames.org/), CC BY 4.0";

struct Place {
  std::string name;       // as the place calls itself, UTF-8 ("București")
  std::string plainName;  // the same in plain ASCII letters ("Bucuresti")
  std::string country;    // ISO 3166 code ("RO")
  std::string region;     // county, state or province ("Vaslui", "TX"); may be empty
  double latitude = 0;    // decimal degrees, north positive
  double longitude = 0;   // decimal degrees, east positive
  std::int64_t population = 0;
  std::string zone;  // IANA name ("Europe/Bucharest")
};

enum class AtlasStatus {
  kOk,
  kMissing,  // no atlas file could be read
  kDamaged,  // the file is not an atlas, or a row of it is malformed
};

// The whole atlas file in memory; rows are read as they are looked at.
struct Atlas {
  AtlasStatus status = AtlasStatus::kMissing;
  std::string problem;  // one line saying what is wrong when status is not kOk
  std::string path;
  std::string text;
};

// Where the atlas is looked for: ASTROGRAMA_ATLAS when set, else the data folder beside the
// running program (<prefix>/share/astrograma/), else the folder it was installed to.
std::string AtlasPath();

// Reads the atlas file at `path` (AtlasPath() when empty). A missing, unreadable or damaged
// file gives an atlas whose status and problem say so.
Atlas LoadAtlas(const std::string& path = {});

// The result of a search; status kDamaged when a malformed row was met on the way.
struct PlaceSearch {
  AtlasStatus status = AtlasStatus::kOk;
  std::string problem;
  std::vector<Place> places;  // most populous first
};

// The places whose name or one of its alternate names is `query`, matched by FoldName. The
// query may end in ", XX" (a country code) or ", Region" (a county, state or province).
PlaceSearch FindPlaces(const Atlas& atlas, std::string_view query);

// FindPlaces, else the places whose name begins with the query, at most `limit` of them.
PlaceSearch FindPlacesStartingWith(const Atlas& atlas, std::string_view query, std::size_t limit);

// Up to `count` primary names nearest the query in spelling, closest first, for a query
// that matched nothing.
std::vector<std::string> ClosestNames(const Atlas& atlas, std::string_view query,
                                      std::size_t count);

// The place nearest to a point on the globe (decimal degrees, north and east positive).
PlaceSearch NearestPlace(const Atlas& atlas, double latitude, double longitude);

// Every place of the atlas in the file's order (most populous first); status kDamaged, and no
// places, when a row is malformed.
PlaceSearch AllPlaces(const Atlas& atlas);

// The angle between two points of the globe (decimal degrees, north and east positive) seen
// from its centre, in radians: what NearestPlace measures nearness by.
double CentralAngle(double lat1, double lon1, double lat2, double lon2);

}  // namespace atlas
