// The chart from the Swiss Ephemeris library: apparent geocentric positions of the Sun, the
// Moon and the planets, and the angles, the Vertex and the Placidus cusps from the apparent
// sidereal time and the true obliquity. The node, the Part of Fortune, the houses of the bodies
// and the aspects follow the same rules as ComputeChart; only the numbers going in differ.
#pragma once

#include <string>
#include <string_view>

#include "astrocore/chart.h"
#include "astrocore/chart_source.h"

namespace astrocore {

// The instant (universal time, Julian day) must lie from -3000 January 1 to 3001 January 1,
// as typed on the charts' calendar (Julian before 15 October 1582): there the library's
// analytical ephemeris answers for every body, so every installation gives a chart.
inline constexpr double kPreciseFirstDay = 625307.5;
inline constexpr double kPreciseLastDay = 2817152.5;

// Dates outside the range, non-finite input and places beyond the poles give no chart and
// say why. Beyond the polar circles, where Placidus cusps do not exist, the library's equal
// trisection of the quadrants (Porphyry) takes their place, as chart.houses records. The
// chart's frame holds the library's sidereal angle (ARMC) and the true obliquity.
ChartResult ComputePreciseChart(const ChartInput& input);

// The library's version and which of its ephemerides the charts use: its data files when they
// are installed (SE_EPHE_PATH, else Debian's /usr/share/libswe/ephe), its built-in analytical
// ephemeris otherwise. The first call chooses, and may set SE_EPHE_PATH for a moment (see
// PreciseEphemerisNote): make it before any thread starts.
std::string_view PreciseEphemerisName();

// What the user should know about the choice, one line, empty when nothing: the folders of
// the search path left out because a name the library may open there is no regular file
// (the library is handed the others, in their order), and data files that are there but not
// used. It may hold any bytes of the folder names.
std::string_view PreciseEphemerisNote();

// True when the data files are in use.
bool PreciseUsesDataFiles();

// The library keeps its search path and open files for each thread apart: a thread other than
// the one that made the choice calls this before its first precise chart, so that it searches
// the same folders (and none left out). Like the choice it may set SE_EPHE_PATH for a moment:
// call it while no other thread reads the environment.
void PreparePreciseThread();

// Closes the files the library opened for this thread and frees what it keeps for it; a
// thread that called PreparePreciseThread calls this before it ends.
void EndPreciseThread();

}  // namespace astrocore
