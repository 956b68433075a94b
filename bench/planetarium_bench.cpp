// One planetarium frame (model and drawing on an 800 x 600 page) next to clearing that page.
#include <benchmark/benchmark.h>

#include <string>

#include "planetarium/clock_line.h"
#include "planetarium/model_time.h"
#include "planetarium/orbit_model.h"
#include "planetarium/scene.h"
#include "wingraph/wingraph.h"

namespace {

// One model time is computed once at start-up, so every benchmark here draws the same sky and no
// iteration pays for converting the clock.
const double kModelTime = planetarium::ModelTimeOfClock({{2024, 1, 1}, 12, 0, 0});

void BM_ClearDevice(benchmark::State& state) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(800, 600);
  for (auto _ : state) {
    wingraph::ClearDevice(dev);
    // Passing the page data to DoNotOptimize keeps the repeated clears from being dropped as dead
    // stores.
    benchmark::DoNotOptimize(dev.pages[0].data());
  }
}
BENCHMARK(BM_ClearDevice);

void BM_Frame(benchmark::State& state) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(800, 600);
  for (auto _ : state) {
    // The clock line is built inside the loop, so a timed frame includes making its text as well
    // as clearing and drawing.
    const std::string line = planetarium::BuildClockLine(kModelTime);
    wingraph::ClearDevice(dev);
    planetarium::DrawScene(dev, kModelTime, planetarium::kStartZoom, line);
    benchmark::DoNotOptimize(dev.pages[0].data());
  }
}
BENCHMARK(BM_Frame);

// Zoomed far out, every orbit on the page.
void BM_FrameAllOrbits(benchmark::State& state) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(800, 600);
  for (auto _ : state) {
    const std::string line = planetarium::BuildClockLine(kModelTime);
    wingraph::ClearDevice(dev);
    // Only the zoom differs from BM_Frame, so the gap between the two timings is the cost of
    // drawing the extra orbits.
    planetarium::DrawScene(dev, kModelTime, 0.03, line);
    benchmark::DoNotOptimize(dev.pages[0].data());
  }
}
BENCHMARK(BM_FrameAllOrbits);

// Model only: the nine positions and the Moon.
void BM_Model(benchmark::State& state) {
  // The middle pixel of the 800 x 600 page, whose columns run 0 to 799 and rows 0 to 599.
  const planetarium::ScreenPoint centre{399, 299};
  for (auto _ : state) {
    // Each iteration walks the whole planet table, so the reported time is for one full set of
    // positions, not for one planet.
    for (const planetarium::PlanetRow& row : planetarium::kPlanetTable) {
      benchmark::DoNotOptimize(planetarium::PlanetPosition(row, kModelTime, 0.27, centre));
    }
  }
}
BENCHMARK(BM_Model);

}  // namespace
