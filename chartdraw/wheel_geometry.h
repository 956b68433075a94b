// Where things sit on a chart wheel: its centre and radius from the window size, points at
// an angle and radius, the sectors of the signs and the places of the house numbers.
#pragma once

#include <numbers>

#include "astrocore/chart.h"
#include "wingraph/wingraph.h"

namespace chartdraw {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// Half the sector of one sign, where its symbol or name is placed.
inline constexpr double kHalfSectorAngle = std::numbers::pi / 12;

// Outer radius and centre, from the window size: the wheel sits 100 pixels right of the
// window centre to leave room for the body table.
struct WheelGeometry {
  int radius = 0;
  int cx = 0;
  int cy = 0;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
};

WheelGeometry WheelGeometryOf(const wingraph::Device& dev);
// The pixel at angle `radians` (counter-clockwise from the right, y upwards) and radius r
// from the centre; each product r * cos, r * sin is rounded half to even.
PixelPoint PolarPoint(const WheelGeometry& g, double radians, double r);
// The angle in radians where sign 1..12 begins.
double SectorAngle(int sign);
// The angle in degrees halfway from cusp i to the next cusp (through 360 for the last
// house); not reduced, so it may exceed 360.
double HouseLabelAngle(const astrocore::ChartRecord& chart, int house);

}  // namespace chartdraw
