#include "natalchart/options.h"

#include <array>

#include "astrocore/precise_chart.h"
#include "cmdline/cmdline.h"
#include "cmdline/output_folder.h"

namespace natalchart {

namespace {

constexpr std::string_view kHelp =
    R"(Usage: natalchart [OPTION]...
A birth chart: asks on the console for the date, the local time and the place, prints the
report (sidereal time, bodies with sign, degrees and motion, house cusps, aspects), then
shows four screens in a window: a wheel with names, a wheel with symbols, the grid of
distances and orbs, and the grid of aspect angles.

Questions (in Romanian): Ziua= (day), Luna= (month), Anul= (year), Ora locala (local
time as OO.MM, e.g. 14.30), then whether to pick a city from the table (1) or to type the
longitude and latitude in degrees.minutes (GGG.MM; east and south negative: Bucharest is
-26.06 and 44.26). The time zone follows from the longitude unless --utc-offset is given.

Options:
  --precise          take the Sun, Moon, planets, angles and cusps from the ephemeris
                     library instead of the mean orbits (see --version for which one)
  --utc-offset=H     the zone in hours east of Greenwich (+3 for Romanian summer time,
                     -5 for New York in winter, +5.5 for India), from -14 to 14
  --save=DIR         write each screen as a PNG when it is shown (natalchart-1-names.png
                     to natalchart-4-angles.png) and the report as UTF-8 text
                     (natalchart-report.txt) into DIR, created when missing
  -h, --help         show this text and exit
  -V, --version      show the version and exit

Example:
  natalchart --utc-offset=+3 --save=charts/ana

Keys in the window: any key shows the next screen; an arrow or function key counts as two.

Environment:
  WINGRAPH_DRIVER=headless   run without a window
  WINGRAPH_KEYS=32,32,0,75   the keys of a headless run (decimal codes; '.' lets a frame pass)
  WINGRAPH_SNAPSHOTS=DIR     a headless run writes each screen it waits on as a PNG

Exit status: 0 done; 1 no window could be opened, an answer was not a number or the
input ended, the date is beyond the ephemeris, or a file for --save could not be written;
2 a wrong option, or a --save folder that cannot be created or written.
)";

constexpr std::array<cmdline::KnownOption, 3> kKnownOptions = {
    {{"precise", false}, {"utc-offset", true}, {"save", true}}};

}  // namespace

bool ReadNatalOptions(int argc, char* const argv[], NatalOptions& options, int& status,
                      std::FILE* out, std::FILE* err) {
  const cmdline::ProgramText text{kProgramName, kHelp, astrocore::PreciseVersionNote};
  const auto take = [&](const cmdline::OptionValue& option) {
    if (option.name == "precise") options.chartSource = astrocore::ChartSource::kEphemeris;
    if (option.name == "save") {
      return cmdline::TakeOutputFolder(option, text.program, err, options.saveDir);
    }
    if (option.name != "utc-offset") return true;
    return cmdline::TakeUtcOffset(option, text.program, err, options.utcOffsetHours);
  };
  if (!cmdline::ReadOptions(argc, argv, text, kKnownOptions, take, status, out, err)) return false;
  if (cmdline::ReadyOutputFolder("save", options.saveDir, text.program, err)) return true;
  status = cmdline::kExitUsage;
  return false;
}

}  // namespace natalchart
