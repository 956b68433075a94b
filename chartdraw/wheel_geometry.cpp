// Centre, radius and polar placement on the chart wheel.
#include "chartdraw/wheel_geometry.h"

#include <algorithm>
#include <cmath>

namespace chartdraw {
namespace {

// Rounded half to even; a non-finite or absurd value must not reach the integer cast.
int NearestPixel(double v) {
  constexpr double kLimit = 1.0e6;
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -kLimit, kLimit)));
}

}  // namespace

WheelGeometry WheelGeometryOf(const wingraph::Device& dev) {
  return WheelGeometry{wingraph::GetMaxY(dev) / 2 - 20, wingraph::GetMaxX(dev) / 2 + 100,
                       wingraph::GetMaxY(dev) / 2};
}

PixelPoint PolarPoint(const WheelGeometry& g, double radians, double r) {
  return PixelPoint{g.cx + NearestPixel(r * std::cos(radians)),
                    g.cy - NearestPixel(r * std::sin(radians))};
}

double SectorAngle(int sign) {
  return (sign - 1) * std::numbers::pi / 6;
}

double HouseLabelAngle(const astrocore::ChartRecord& chart, int house) {
  if (house < 1 || house > astrocore::kHouseCount) return 0;
  const int next = house == astrocore::kHouseCount ? 1 : house + 1;
  const double from = chart.houseCusp[house];
  const double to = chart.houseCusp[next];
  double half = (to - from) / 2;
  if (half < 0) half = (360 + to - from) / 2;
  return from + half;
}

}  // namespace chartdraw
