// The chart computation on any doubles, from both sources.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "astrocore/chart.h"
#include "astrocore/chart_source.h"
#include "fuzz/fuzz_support.h"

namespace fuzzharness {

inline bool InCircle(double degrees) {
  return degrees >= 0 && degrees < 360;
}

// What every chart record holds, whatever its source.
inline void RequireUsualRecord(const astrocore::ChartRecord& chart) {
  for (int body = 1; body <= astrocore::kBodyCount; ++body) {
    Require(InCircle(chart.bodyLongitude[body]), "bodyLongitude in [0, 360)");
    Require(chart.bodyHouse[body] >= 1 && chart.bodyHouse[body] <= astrocore::kHouseCount,
            "bodyHouse in 1..12");
    Require(chart.bodyMotion[body] == astrocore::BodyMotion::kDirect ||
                chart.bodyMotion[body] == astrocore::BodyMotion::kRetrograde,
            "bodyMotion is Direct or Retrograd");
    for (int other = 1; other <= astrocore::kBodyCount; ++other) {
      const int aspect = chart.aspectGrid[body][other];
      Require(aspect >= 0 && aspect <= astrocore::kAspectCount, "aspectGrid in 0..13");
    }
  }
  for (int house = 1; house <= astrocore::kHouseCount; ++house) {
    Require(InCircle(chart.houseCusp[house]), "houseCusp in [0, 360)");
  }
}

// A chart, or no chart and one line saying why.
inline void RequireChartOrReason(const astrocore::ChartResult& result) {
  if (astrocore::IsMade(result)) {
    Require(result.message.empty(), "a chart comes without a reason");
    RequireUsualRecord(result.chart);
  } else {
    Require(!result.message.empty(), "no chart says why");
    Require(result.message.find('\n') == std::string::npos, "the reason is one line");
  }
}

// Seven doubles of any bit pattern (missing bytes are zero). The mean orbits always give a
// record of the usual form; the ephemeris gives one too, or no chart and one line saying why.
// Two more bytes, when there are, choose a house system and an ayanamsa (or none) to draw
// both charts with again.
inline void FuzzComputeChart(const std::uint8_t* data, std::size_t size) {
  double values[7] = {};
  std::memcpy(values, data, std::min(size, sizeof values));
  const astrocore::ChartInput input{values[0], values[1], values[2], values[3],
                                    values[4], values[5], values[6]};
  const astrocore::ChartResult mean =
      astrocore::ComputeChosenChart(input, astrocore::ChartSource::kMeanOrbits);
  Require(astrocore::IsMade(mean), "the mean orbits always give a chart");
  RequireUsualRecord(mean.chart);
  RequireChartOrReason(astrocore::ComputeChosenChart(input, astrocore::ChartSource::kEphemeris));

  if (size < sizeof values + 2) return;
  const std::uint8_t houses = data[sizeof values];
  const std::uint8_t zodiac = data[sizeof values + 1];
  astrocore::ChartOptions options;
  options.houses = astrocore::kHouseSystems[houses % astrocore::kHouseSystems.size()].system;
  if (zodiac < astrocore::kAyanamsas.size())
    options.sidereal = astrocore::kAyanamsas[zodiac].ayanamsa;
  for (astrocore::ChartSource source :
       {astrocore::ChartSource::kMeanOrbits, astrocore::ChartSource::kEphemeris}) {
    RequireChartOrReason(astrocore::ComputeChosenChart(input, source, options));
  }
}

}  // namespace fuzzharness
