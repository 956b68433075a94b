// ComputeChart: the instant, the house frame, the Moon, the Sun, the planets, the chart
// points, the houses of the bodies and the aspects, in that order.
#include "astrocore/chart.h"

#include "astrocore/angles.h"
#include "astrocore/aspects.h"
#include "astrocore/chart_time.h"
#include "astrocore/houses.h"
#include "astrocore/planets.h"
#include "astrocore/sun_moon.h"

namespace astrocore {

ChartRecord ComputeChart(const ChartInput& input) {
  ChartRecord chart;
  chart.input = input;
  chart.bodyMotion.fill(BodyMotion::kDirect);

  const ChartTime time = ComputeChartTime(input);
  const double T = time.centuries;
  const double obliquity = Obliquity(T);
  const double latitude = DotMinutesToDecimal(input.placeLatitude);
  const HouseFrame frame = MakeHouseFrame(time.ramc, obliquity, latitude);
  // The angles' own frame: the intermediate cusps' fixed obliquity belongs to their iteration.
  chart.frame = {.armc = time.siderealAngle,
                 .latitude = latitude,
                 .obliquity = obliquity,
                 .julianDayUt = ChartJulianDay(time),
                 .equinox = Equinox::kMeanOfDate};

  AnglesAndCusps(frame, chart);

  const LunarArguments lunar = MeanLunarArguments(T);
  chart.bodyLongitude[kMoon] = MoonLongitude(lunar);
  const OrbitPosition earth = EarthOrbit(T);
  chart.bodyLongitude[kSun] = SunLongitude(earth);

  PlanetLongitudes(T, earth, chart);
  ChartPoints(frame, lunar.om, chart);
  chart.siderealTime = SiderealTimeText(time.siderealAngle);
  BodyHouses(chart);
  FindAspects(chart);
  return chart;
}

}  // namespace astrocore
