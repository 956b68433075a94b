// The batch's atlas and the places its rows name; see batch_places.h.
#include "chartbatch/batch_places.h"

namespace chartbatch {

namespace {

NamedPlace LookUp(const BatchAtlas& batchAtlas, std::string_view name) {
  NamedPlace named;
  const atlas::Atlas& atlas = batchAtlas.atlas;
  // An atlas that could not be read gives every name its load problem, and that answer is
  // remembered like any other lookup.
  if (atlas.status != atlas::AtlasStatus::kOk) {
    named.problem = atlas.problem;
    return named;
  }
  chartplace::PlaceLookup lookup = chartplace::LookUpPlace(atlas, name);
  // Only status 0 counts as found; status 1 keeps the lookup's own line, and any other status gets
  // a line of its own with the closest names appended.
  if (lookup.status == 0) {
    named.found = true;
    named.chosen = std::move(lookup.chosen);
  } else if (lookup.status == 1) {
    named.problem = std::move(lookup.problem);
  } else {
    named.problem = "no place named '" + std::string(name) + "' in the atlas" +
                    chartplace::ClosestNamesText(atlas, name);
  }
  return named;
}

}  // namespace

BatchAtlas LoadBatchAtlas() {
  BatchAtlas loaded;
  loaded.atlas = atlas::LoadAtlas();
  loaded.grid = atlas::MakePlaceGrid(loaded.atlas);
  return loaded;
}

const NamedPlace& LookUpNamedPlace(const BatchAtlas& atlas, PlaceMemory& memory,
                                   std::string_view name) {
  // The map looks names up as views, so only a name not yet remembered is copied.
  if (const auto known = memory.places.find(name); known != memory.places.end()) {
    return known->second;
  }
  // Clearing drops every remembered place, so a reference returned by an earlier call must not be
  // used after the next call.
  if (memory.places.size() >= PlaceMemory::kMaxRemembered) memory.places.clear();
  return memory.places.emplace(std::string(name), LookUp(atlas, name)).first->second;
}

}  // namespace chartbatch
