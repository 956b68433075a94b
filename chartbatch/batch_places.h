// The atlas as a batch uses it: read once, its places sorted into a grid for the nearest place
// to each row's coordinates, and the places a worker has looked up by name kept for the rows
// that name them again.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "atlas/atlas.h"
#include "atlas/place_grid.h"
#include "chartplace/place_option.h"

namespace chartbatch {

// Read only once made, so every worker shares it.
struct BatchAtlas {
  atlas::Atlas atlas;
  atlas::PlaceGrid grid;
};

// The atlas at atlas::AtlasPath() and its grid; when it cannot be read, its status and
// problem say why and the rows that need it fail with that line.
BatchAtlas LoadBatchAtlas();

// A place named in a row: the atlas's most populous of that name, or why there is none.
struct NamedPlace {
  bool found = false;
  chartplace::ChosenPlace chosen;
  std::string problem;  // one line, without the row's line number, when not found
};

// Names hashed as views, so that a name read from a row is looked for without a copy.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>{}(name);
  }
};

// The names one worker has looked up. Forgotten all at once when there are kMaxRemembered,
// so that a table of ever new names keeps its memory bounded.
struct PlaceMemory {
  static constexpr std::size_t kMaxRemembered = 4096;
  std::unordered_map<std::string, NamedPlace, NameHash, std::equal_to<>> places;
};

// The place a row names, looked up once per name and worker.
const NamedPlace& LookUpNamedPlace(const BatchAtlas& atlas, PlaceMemory& memory,
                                   std::string_view name);

}  // namespace chartbatch
