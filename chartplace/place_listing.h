// --find-place: the atlas places a text names, listed for the user to choose from, with
// their coordinates as the charts take them and their zone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace chartplace {

// The most places listed; a longer list says how many more there are.
inline constexpr std::size_t kMaxListedPlaces = 50;

// Lists on `out` (UTF-8) the places named `query` (or, when none is, those whose name begins
// with it), most populous first: name, region, country, latitude and longitude in decimal
// degrees and in the charts' dot notation (south and east negative), the zone and its
// offset at `now` (seconds since 1970 UT). Returns 0 when something matched; 1 when nothing
// did (the closest names said on `err`) or the atlas could not be read (one line on `err`).
// Nothing is written on a stream that is null.
int ListPlaces(std::FILE* out, std::FILE* err, std::string_view program, std::string_view query,
               std::int64_t now);

}  // namespace chartplace
