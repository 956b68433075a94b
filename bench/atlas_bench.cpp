// Cost of looking a place up as a program does it once per run: the atlas read from its file
// afresh, then the search; and the slower lookups a run may add (the nearest place for
// --tz=auto and the default zone's note, the closest names for a name that matched nothing,
// the zone's offset at the typed time).
#include <benchmark/benchmark.h>

#include "atlas/atlas.h"
#include "zones/posix_rule.h"
#include "zones/zone_offsets.h"

namespace {

void BM_LoadAndFindPlace(benchmark::State& state) {
  for (auto _ : state) {
    const atlas::Atlas a = atlas::LoadAtlas();
    atlas::PlaceSearch found = atlas::FindPlaces(a, "Bucuresti");
    benchmark::DoNotOptimize(found);
    if (found.places.empty()) state.SkipWithError("no atlas, or no Bucuresti in it");
  }
}
BENCHMARK(BM_LoadAndFindPlace)->Unit(benchmark::kMillisecond);

void BM_LoadAndFindQualifiedPlace(benchmark::State& state) {
  for (auto _ : state) {
    const atlas::Atlas a = atlas::LoadAtlas();
    atlas::PlaceSearch found = atlas::FindPlaces(a, "Paris, FR");
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_LoadAndFindQualifiedPlace)->Unit(benchmark::kMillisecond);

void BM_NearestPlace(benchmark::State& state) {
  const atlas::Atlas a = atlas::LoadAtlas();
  for (auto _ : state) {
    atlas::PlaceSearch nearest = atlas::NearestPlace(a, 44.4, 26.1);
    benchmark::DoNotOptimize(nearest);
  }
}
BENCHMARK(BM_NearestPlace)->Unit(benchmark::kMillisecond);

void BM_ClosestNames(benchmark::State& state) {
  const atlas::Atlas a = atlas::LoadAtlas();
  for (auto _ : state) {
    auto names = atlas::ClosestNames(a, "Bucurestii", 3);
    benchmark::DoNotOptimize(names);
  }
}
BENCHMARK(BM_ClosestNames)->Unit(benchmark::kMillisecond);

void BM_ReadLocalTime(benchmark::State& state) {
  const std::int64_t day = zones::DaysFromCivil(1985, 7, 15);
  for (auto _ : state) {
    zones::LocalTimeReading reading = zones::ReadLocalTime("Europe/Bucharest", day, 15 * 3600);
    benchmark::DoNotOptimize(reading);
  }
}
BENCHMARK(BM_ReadLocalTime)->Unit(benchmark::kMicrosecond);

}  // namespace
