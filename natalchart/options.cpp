// The natal chart program's command line: its help text, --precise, --utc-offset,
// --houses, --sidereal and --save.
#include "natalchart/options.h"

#include <string>

#include "cmdline/chart_options.h"
#include "cmdline/precise_note.h"

namespace natalchart {

namespace {

// The help up to the rows of --houses and --sidereal, which list every word (see Help).
constexpr std::string_view kHelpHead =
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
)";

constexpr std::string_view kHelpTail =
    R"(  --save=DIR         write each screen as a PNG when it is shown (natalchart-1-names.png
                     to natalchart-4-angles.png) and the report as UTF-8 text
                     (natalchart-report.txt) into DIR, created when missing
  -h, --help         show this text and exit
  -V, --version      show the version and exit

Example:
  natalchart --utc-offset=+3 --save=charts/ana

Keys in the window: any key shows the next screen; an arrow or function key counts as two.
)";

constexpr std::string_view kFailures[] = {cmdline::kNoWindow, cmdline::kAnswerFailed,
                                          "the date is beyond the ephemeris",
                                          cmdline::kSaveFileFailed};
constexpr std::string_view kWrongUse[] = {cmdline::kWrongOption, cmdline::kSaveFolderRefused};

using Option = cmdline::OptionRow<NatalOptions>;
constexpr Option kOptions[] = {
    cmdline::kPreciseOption<NatalOptions>,
    cmdline::kUtcOffsetOption<NatalOptions>,
    cmdline::kHousesOption<NatalOptions>,
    cmdline::kSiderealOption<NatalOptions>,
    {.name = "save",
     .value = cmdline::OptionValueKind::kOutputFolder,
     .folder = &NatalOptions::saveDir},
};

std::string_view Help() {
  static const std::string help =
      std::string(kHelpHead) + cmdline::HouseAndZodiacHelp() + std::string(kHelpTail);
  return help;
}

}  // namespace

cmdline::CommandLine<NatalOptions> ReadNatalOptions(int argc, char* const argv[], std::FILE* out,
                                                    std::FILE* err) {
  const cmdline::ProgramText text{.program = kProgramName,
                                  .help = Help(),
                                  .headless = {.keysExample = "32,32,0,75"},
                                  .exitStatus = {kFailures, kWrongUse},
                                  .versionNote = cmdline::PreciseVersionText};
  return cmdline::ReadCommandLine<NatalOptions>(argc, argv, text, kOptions, out, err);
}

}  // namespace natalchart
