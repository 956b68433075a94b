// Zone and place names as a user types them, on any bytes: the zone database, the atlas
// searches, the place's line, the listing and the command line that reads them; and both
// chart programs following a zone on any dialogue answers.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "atlas/atlas.h"
#include "chartanim/program.h"
#include "chartplace/place_listing.h"
#include "chartplace/place_option.h"
#include "chartplace/place_text.h"
#include "console/console.h"
#include "fuzz/fuzz_support.h"
#include "natalchart/options.h"
#include "natalchart/program.h"
#include "wingraph/wingraph.h"
#include "zones/zone_offsets.h"

namespace fuzzharness {

// The atlas beside the fuzz program, read once: every input searches the same one.
inline const atlas::Atlas& FuzzAtlas() {
  static const atlas::Atlas kAtlas = atlas::LoadAtlas();
  return kAtlas;
}

// Where the lines of a refused option or an empty listing go.
inline std::FILE* Discard() {
  static std::FILE* const kNull = std::fopen("/dev/null", "w");
  return kNull;
}

inline bool HasControlByte(std::string_view bytes) {
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return true;
  }
  return false;
}

inline void FuzzZoneAndPlaceNames(const std::uint8_t* data, std::size_t size) {
  Require(FuzzAtlas().status == atlas::AtlasStatus::kOk, "the atlas is beside the fuzz program");
  const std::string text(reinterpret_cast<const char*>(data), size);

  const zones::LocalTimeReading reading = zones::ReadLocalTime(text, 0, 0);
  Require(reading.status != zones::ZoneStatus::kNoDatabase, "the zone database is read");
  Require((reading.status == zones::ZoneStatus::kOk) == zones::IsKnownZone(text),
          "a zone is read exactly when it is known");

  const chartplace::PlaceLookup lookup = chartplace::LookUpPlace(FuzzAtlas(), text);
  Require(lookup.status == 0 || lookup.status == 2, "a place is found or the closest named");
  if (lookup.status == 0) {
    Require(!HasControlByte(chartplace::PlaceLine(lookup.chosen)), "the place's line is plain");
  }
  Require(!HasControlByte(chartplace::ProgramBytes(text)), "a name's bytes act on no terminal");
  atlas::FindPlacesStartingWith(FuzzAtlas(), text, chartplace::kMaxListedPlaces);

  // On the command line an argument ends at its first zero byte.
  const std::string typed = text.substr(0, text.find('\0'));
  const int listed = chartplace::ListPlaces(Discard(), Discard(), "natalchart", typed, 0);
  Require(listed == 0 || listed == 1, "the listing ends with 0 or 1");
  for (const std::string_view option : {"--tz=", "--place=", "--find-place="}) {
    std::string program = "natalchart";
    std::string argument = std::string(option) + typed;
    char* argv[] = {program.data(), argument.data(), nullptr};
    const auto line = natalchart::ReadNatalOptions(2, argv, Discard(), Discard());
    Require(line.options.has_value() == (line.status == 0) && line.status >= 0 && line.status <= 2,
            "the command line is taken or refused with 1 or 2");
  }
}

// The zones the chart programs are run in: summer time both ways of the equator, a half-hour
// change, and the nearest atlas place's.
inline constexpr const char* kFuzzZones[] = {"Europe/Bucharest", "auto", "America/New_York",
                                             "Australia/Lord_Howe"};

// natalchart or chartanim (flags bit 2) in one of the zones (flags bits 3 and 4) on the
// dialogue: status 1 when an answer failed or the typed time never happened, else 0, and the
// window closed at the end.
inline void FuzzChartZones(const std::uint8_t* data, std::size_t size) {
  const DialogueInput input = SplitDialogueInput(data, size, 6, false);
  setenv("WINGRAPH_KEYS", input.keys.c_str(), 1);
  FuzzConsole fc(input.console, input.consoleSize, input.flags);
  wingraph::Device dev;
  const char* zone = kFuzzZones[(input.flags >> 3) % std::size(kFuzzZones)];
  int status = 0;
  if ((input.flags & 4) == 0) {
    natalchart::NatalOptions options;
    options.zoneName = zone;
    status = natalchart::RunNatalChart(fc.con, dev, options);
  } else {
    chartanim::AnimationOptions options;
    options.zoneName = zone;
    status = chartanim::RunChartAnim(fc.con, dev, options);
  }
  Require(status == 0 || status == 1, "the program ends with 0 or 1");
  Require(status == 1 || !console::InputFailed(fc.con), "a failed answer ends with status 1");
  Require(!wingraph::IsGraphOpen(dev), "the program closes its window");
}

}  // namespace fuzzharness
