// The chart from the ephemeris library: its folders checked and its data files or its
// analytical mode chosen once, the bodies, angles and cusps asked of it, and the rest by the
// rules of ComputeChart.
#include "astrocore/precise_chart.h"

#include <swephexp.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "astrocore/angles.h"
#include "astrocore/aspects.h"
#include "astrocore/chart_time.h"
#include "astrocore/ephemeris_path.h"
#include "astrocore/houses.h"
#include "astrocore/sun_moon.h"
#include "astrocore/words.h"

namespace astrocore {

namespace {

struct Ephemeris {
  int32 flag = SEFLG_MOSEPH;  // SEFLG_SWIEPH or SEFLG_MOSEPH
  std::string name;
  std::string note;  // folders left out, data files not used; empty when all is well
  // The folders handed to the library when some were left out; empty when it searches its
  // own path.
  std::string handedPath;
};

// The library answers from its files only when it finds them; asking for the Sun and the Moon
// (two different files) at one date tells whether they are there. When they are not, its
// message (a file not found, or found and damaged) goes to `message`, and `error` tells
// whether it was an error rather than a fall-back.
bool DataFilesFound(std::string& message, bool& error) {
  const double j2000 = 2451545.0;
  for (int body : {SE_SUN, SE_MOON}) {
    double xx[6] = {};
    char serr[AS_MAXCH] = "";
    const int32 got = swe_calc_ut(j2000, body, SEFLG_SWIEPH, xx, serr);
    if (got < 0 || (got & SEFLG_SWIEPH) == 0) {
      message = OneLine(serr);
      error = got < 0;
      return false;
    }
  }
  return true;
}

std::string DataDirectory() {
  double start = 0;
  double end = 0;
  int denum = 0;
  const char* file = swe_get_current_file_data(0, &start, &end, &denum);
  const std::string path = file != nullptr ? file : "";
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}

// Hands the library the folders to search. It takes SE_EPHE_PATH over any path it is handed
// whenever the variable rules, so then the variable holds the path for the call and gets
// its value back after it. The ephemeris is chosen before any thread starts (the programs
// ask for their note first), so nothing reads the environment meanwhile.
void HandSearchPath(const std::string& path) {
  const char* environment = std::getenv(kSearchPathVariable);
  if (!EnvironmentPathRules(environment)) {
    swe_set_ephe_path(path.c_str());
    return;
  }
  const std::string saved = environment;
  setenv(kSearchPathVariable, path.c_str(), 1);
  swe_set_ephe_path(path.c_str());
  setenv(kSearchPathVariable, saved.c_str(), 1);
}

// The first folder searched that holds a data file, or empty.
std::string FolderWithDataFiles(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (HoldsDataFile(folder)) return folder;
  }
  return "";
}

std::string JoinedNotes(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + "; " + second;
}

Ephemeris ChooseEphemeris() {
  const std::vector<std::string> folders =
      SearchFolders(LibrarySearchPath(std::getenv(kSearchPathVariable), SE_EPHE_PATH));
  const CheckedFolders checked = CheckSearchFolders(folders);
  Ephemeris e;
  if (checked.leftOut.empty()) {
    // A null path lets the library take SE_EPHE_PATH from the environment or its default.
    swe_set_ephe_path(nullptr);
  } else {
    e.handedPath = JoinSearchFolders(checked.kept);
    HandSearchPath(e.handedPath);
    e.note = LeftOutNote(checked.leftOut);
  }
  char version[AS_MAXCH] = "";
  swe_version(version);
  e.name = std::string("Swiss Ephemeris ") + version;
  std::string message;
  bool error = false;
  if (DataFilesFound(message, error)) {
    e.flag = SEFLG_SWIEPH;
    e.name += ", data files in " + DataDirectory();
    return e;
  }
  e.flag = SEFLG_MOSEPH;
  // Data files that are there but give nothing at J2000 (damaged, cut short, unreadable)
  // leave every chart to the analytical ephemeris; that is said, not just done.
  const std::string unused = FolderWithDataFiles(checked.kept);
  if (error || !unused.empty()) {
    e.name += ", built-in analytical ephemeris (data files not usable)";
    const std::string where = unused.empty() ? "" : " in " + unused;
    e.note = JoinedNotes(e.note, "ephemeris data files" + where + " not used (" + message +
                                     "); positions from the built-in analytical ephemeris");
  } else {
    e.name += ", built-in analytical ephemeris (no data files found)";
  }
  return e;
}

// The library keeps its path and open files in global state; it is set up once.
const Ephemeris& CurrentEphemeris() {
  static const Ephemeris ephemeris = ChooseEphemeris();
  return ephemeris;
}

ChartResult Failure(ChartStatus status, std::string text) {
  ChartResult result;
  result.status = status;
  result.message = std::move(text);
  return result;
}

BodyMotion Motion(double speed) {
  return speed < 0 ? BodyMotion::kRetrograde : BodyMotion::kDirect;
}

// Longitude and daily speed of bodies 1 to 10 (the library numbers them from 0 in the same
// order); false with the library's message when it cannot compute them. Each data file covers
// some centuries; where none is installed the library searches for it again on every call
// before it falls back to the analytical ephemeris, so once the Sun has come from that one,
// the rest ask it straight away: flag tells the houses which one answered.
bool BodyPositions(double jdUt, int32& flag, ChartRecord& chart, std::string& error) {
  for (int body = kSun; body <= kPluto; ++body) {
    double xx[6] = {};
    char serr[AS_MAXCH] = "";
    const int32 got = swe_calc_ut(jdUt, SE_SUN + (body - kSun), flag | SEFLG_SPEED, xx, serr);
    if (got < 0) {
      error = OneLine(serr);
      return false;
    }
    if (!std::isfinite(xx[0]) || !std::isfinite(xx[3])) {
      error = "no position for " + std::string(BodyName[body]);
      return false;
    }
    if ((got & SEFLG_SWIEPH) == 0) flag = SEFLG_MOSEPH;
    chart.bodyLongitude[body] = ReduceDegrees(xx[0]);
    chart.bodySpeed[body] = xx[3];
    // The Sun and the Moon are never retrograde.
    if (body >= kMercury) chart.bodyMotion[body] = Motion(xx[3]);
  }
  return true;
}

// The library's Placidus houses; ascmc holds the Ascendant, the Midheaven, the sidereal angle
// (ARMC) and the Vertex.
struct LibraryHouses {
  double cusps[13] = {};
  double ascmc[10] = {};
};

// The true obliquity of the date, which the library's houses take with its sidereal time;
// NaN when the library cannot give it.
double TrueObliquity(double jdUt, int32 flag) {
  double xx[6] = {};
  char serr[AS_MAXCH] = "";
  if (swe_calc_ut(jdUt, SE_ECL_NUT, flag, xx, serr) < 0) return std::nan("");
  return xx[0];
}

bool AllFinite(const double* values, int count) {
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(values[i])) return false;
  }
  return true;
}

}  // namespace

std::string_view PreciseEphemerisName() {
  return CurrentEphemeris().name;
}

std::string_view PreciseEphemerisNote() {
  return CurrentEphemeris().note;
}

bool PreciseUsesDataFiles() {
  return CurrentEphemeris().flag == SEFLG_SWIEPH;
}

void PreparePreciseThread() {
  const Ephemeris& e = CurrentEphemeris();
  if (e.handedPath.empty()) {
    swe_set_ephe_path(nullptr);
  } else {
    HandSearchPath(e.handedPath);
  }
}

void EndPreciseThread() {
  swe_close();
}

ChartResult ComputePreciseChart(const ChartInput& input) {
  const ChartTime time = ComputeChartTime(input);
  // The instant of ComputeChart.
  const double jdUt = ChartJulianDay(time);
  if (!(jdUt >= kPreciseFirstDay && jdUt <= kPreciseLastDay)) {
    return Failure(ChartStatus::kDateOutOfRange,
                   "date outside the ephemeris range (years -3000 to 3000)");
  }
  const double latitude = DotMinutesToDecimal(input.placeLatitude);
  const double longitude = DotMinutesToDecimal(input.placeLongitude);
  if (!(std::fabs(latitude) <= 90)) {
    return Failure(ChartStatus::kPlaceOffTheGlobe,
                   "place outside the globe (latitude beyond 90 degrees)");
  }
  if (!std::isfinite(longitude)) {
    return Failure(ChartStatus::kPlaceOffTheGlobe,
                   "place outside the globe (longitude not finite)");
  }
  int32 flag = CurrentEphemeris().flag;

  ChartResult result;
  ChartRecord& chart = result.chart;
  chart.input = input;
  chart.bodyMotion.fill(BodyMotion::kDirect);

  std::string libraryError;
  if (!BodyPositions(jdUt, flag, chart, libraryError)) {
    return Failure(ChartStatus::kNoPositions,
                   "no precise positions for this date (" + libraryError + ")");
  }

  // The library counts east positive; without SEFLG_NONUT it takes the apparent sidereal time
  // and the true obliquity. Its return value reports the polar fall-back to Porphyry.
  LibraryHouses houses;
  const int placidus = swe_houses_ex(jdUt, flag, latitude, ReduceDegrees(-longitude), 'P',
                                     houses.cusps, houses.ascmc);
  if (!AllFinite(houses.cusps + 1, kHouseCount) || !AllFinite(houses.ascmc, SE_VERTEX + 1)) {
    return Failure(ChartStatus::kNoHouses, "no houses for this place and date");
  }
  // An obliquity the library cannot give leaves only other house systems without an answer.
  chart.frame = {.armc = ReduceDegrees(houses.ascmc[SE_ARMC]),
                 .latitude = latitude,
                 .obliquity = TrueObliquity(jdUt, flag),
                 .julianDayUt = jdUt,
                 .equinox = Equinox::kTrueOfDate};
  if (placidus < 0) {
    chart.houses.used = HouseSystem::kPorphyry;
    chart.houses.fellBack = true;
  }
  for (int h = 1; h <= kHouseCount; ++h) chart.houseCusp[h] = ReduceDegrees(houses.cusps[h]);
  chart.bodyLongitude[kAscendant] = ReduceDegrees(houses.ascmc[SE_ASC]);
  chart.bodyLongitude[kMidheaven] = ReduceDegrees(houses.ascmc[SE_MC]);
  // The first and tenth cusps are the angles themselves, bit for bit.
  chart.houseCusp[1] = chart.bodyLongitude[kAscendant];
  chart.houseCusp[10] = chart.bodyLongitude[kMidheaven];

  // The node by its mean longitude and the Part of Fortune from the precise Sun, Moon and
  // Ascendant, both as ComputeChart stores them; the Vertex is the library's.
  chart.bodyLongitude[kVertex] = ReduceDegrees(houses.ascmc[SE_VERTEX]);
  NodeAndFortune(MeanLunarArguments(time.centuries).om, chart);

  chart.siderealTime = SiderealTimeText(ReduceDegrees(houses.ascmc[SE_ARMC]));
  BodyHouses(chart);
  FindAspects(chart);
  result.status = ChartStatus::kMade;
  return result;
}

}  // namespace astrocore
