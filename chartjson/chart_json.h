// A chart as JSON, the form other programs read: the input (date, local time, place, zone and
// offset used, mode), the Julian day, the sidereal time, the house system and the zodiac, the
// fifteen bodies, the twelve cusps and the aspects, each value as the chart computed it, with
// the degrees, minutes and seconds the report prints. The schema is in docs/chart-json.md.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "astrocore/chart.h"
#include "astrocore/chart_source.h"

namespace chartjson {

// The format's name and version, written into every chart.
inline constexpr std::string_view kFormatName = "astrograma-chart";
inline constexpr int kFormatVersion = 1;

// The bodies' names in the data, stable across languages; index 1..15.
inline constexpr std::array<std::string_view, astrocore::kBodyCount + 1> kBodyKeys = {
    "",          "sun",    "moon",       "mercury",        "venus", "mars",
    "jupiter",   "saturn", "uranus",     "neptune",        "pluto", "ascendant",
    "midheaven", "vertex", "lunar-node", "part-of-fortune"};

// The words of "zodiac.kind".
inline constexpr std::string_view kTropicalZodiac = "tropical";
inline constexpr std::string_view kSiderealZodiac = "sidereal";

// What the chart record does not hold about how it was made.
struct ChartFacts {
  astrocore::ChartSource source = astrocore::ChartSource::kMeanOrbits;
  std::string placeName;  // UTF-8; empty when the coordinates were typed
  std::string zoneName;   // an IANA zone; empty when the zone came otherwise
};

// A column of a batch's input row, passed through to its chart.
struct PassedColumn {
  std::string_view name;
  std::string_view value;
};

// Appends the chart as one JSON object, without a line end, to `out`; `columns` go into
// its "columns" object (left out when there are none).
void AppendChartJson(std::string& out, const astrocore::ChartRecord& chart, const ChartFacts& facts,
                     std::span<const PassedColumn> columns = {});

// The words of "second.kind".
inline constexpr std::string_view kTransitsKind = "transits";
inline constexpr std::string_view kSynastryKind = "synastry";

// A second chart set against the document's own: the transits at a moment or another saved
// chart, with its kind's word and its own facts.
struct SecondChartJson {
  std::string_view kind;  // kTransitsKind or kSynastryKind
  const astrocore::ChartRecord& chart;
  ChartFacts facts;
};

// The chart as a JSON document of its own, indented for reading, ending in a line end; with
// a second chart, a last member "second" holds it and its cross aspects to the chart.
std::string ChartJsonDocument(const astrocore::ChartRecord& chart, const ChartFacts& facts,
                              const SecondChartJson* second = nullptr);

}  // namespace chartjson
