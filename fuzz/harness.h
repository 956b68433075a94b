// The code paths the fuzz targets drive, shared with the regression test that replays the
// inputs they found. Each path takes arbitrary bytes, runs the code under test on them and
// calls abort() with a message when a guarantee of that code is broken, so the fuzzer
// reports it like a crash. The environment must select the headless graphics driver with
// no snapshots (PrepareEnvironment).
//
// Where the paths are:
//   fuzz_support.h     Require, PrepareEnvironment, FuzzConsole, SplitDialogueInput
//   console_targets.h  console_numbers, console_lines
//   program_targets.h  natalchart, chartanim, biorhythm, planetarium
//   chart_targets.h    compute_chart
//   settings_targets.h key_script, driver_name, escape_bytes
//   place_targets.h    zone_place_names, chart_zones
//   format_targets.h   save_formats, transit_moments
//   data_targets.h     chart_json, csv_rows, batch_rows
// and below, the table of targets by name (the names of the build's fuzz_<name> programs and
// of the corpus folders).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/chart_targets.h"
#include "fuzz/console_targets.h"
#include "fuzz/data_targets.h"
#include "fuzz/format_targets.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/place_targets.h"
#include "fuzz/program_targets.h"
#include "fuzz/settings_targets.h"

namespace fuzzharness {

struct Target {
  std::string_view name;
  void (*run)(const std::uint8_t* data, std::size_t size);
};

inline constexpr Target kTargets[] = {
    {"console_numbers", FuzzConsoleNumbers},
    {"console_lines", FuzzConsoleLines},
    {"natalchart", FuzzNatalChart},
    {"chartanim", FuzzChartAnim},
    {"biorhythm", FuzzBiorhythm},
    {"planetarium", FuzzPlanetarium},
    {"compute_chart", FuzzComputeChart},
    {"key_script", FuzzKeyScript},
    {"driver_name", FuzzDriverName},
    {"escape_bytes", FuzzEscapeBytes},
    {"zone_place_names", FuzzZoneAndPlaceNames},
    {"chart_zones", FuzzChartZones},
    {"save_formats", FuzzSaveFormats},
    {"transit_moments", FuzzTransitMoments},
    {"chart_json", FuzzChartJson},
    {"csv_rows", FuzzCsvRows},
    {"batch_rows", FuzzBatchRows},
};

// The target of that name; aborts when there is none, so a misnamed build fails at once.
inline const Target& TargetNamed(std::string_view name) {
  for (const Target& target : kTargets) {
    if (target.name == name) return target;
  }
  std::fprintf(stderr, "fuzz harness: no target named %.*s\n", static_cast<int>(name.size()),
               name.data());
  std::abort();
}

}  // namespace fuzzharness
