#include "chartanim/options.h"

#include <array>
#include <string>

#include "astrocore/precise_chart.h"
#include "cmdline/cmdline.h"

namespace chartanim {

namespace {

constexpr std::string_view kHelp =
    R"(Usage: chartanim [OPTION]...
A chart wheel stepped through time: asks on the console for the date, the local time
(OO.MM), the step in minutes and the place (longitude and latitude as GGG.MM, east and
south negative), then shows the wheel in a window and moves it on by the step at every key.

Questions (in Romanian): Ziua=, Luna=, Anul=, Ora locala (OO.MM(SS/6)):,
Intervalul in minute cu care ma deplasez in timp:, Longitudine (E-) (GGG.MM):,
Latitudine (S-) (GG.MM):. The clock runs two hours ahead of universal time unless
--utc-offset is given.

Options:
  --precise          take the Sun, Moon, planets, angles and cusps from the ephemeris
                     library instead of the mean orbits (see --version for which one)
  --utc-offset=H     the zone in hours east of Greenwich (+3 for Romanian summer time,
                     -5 for New York in winter, +5.5 for India), from -14 to 14
  -h, --help         show this text and exit
  -V, --version      show the version and exit

Example:
  chartanim --precise --utc-offset=+2

Keys in the window: any key shows the next wheel (the window starts empty: each wheel
is shown one key after it is drawn); Esc ends.

Environment:
  WINGRAPH_DRIVER=headless   run without a window
  WINGRAPH_KEYS=32,32,27     the keys of a headless run (decimal codes; '.' lets a frame pass)
  WINGRAPH_SNAPSHOTS=DIR     a headless run writes each screen it waits on as a PNG

Exit status: 0 done; 1 no window could be opened, an answer was not a number or the
input ended, or a date is beyond the ephemeris; 2 a wrong option.
)";

constexpr std::array<cmdline::KnownOption, 2> kKnownOptions = {
    {{"precise", false}, {"utc-offset", true}}};

}  // namespace

bool ReadAnimationOptions(int argc, char* const argv[], AnimationOptions& options, int& status,
                          std::FILE* out, std::FILE* err) {
  const cmdline::ProgramText text{kProgramName, kHelp, astrocore::PreciseVersionNote};
  const auto take = [&](const cmdline::OptionValue& option) {
    if (option.name == "precise") options.chartSource = astrocore::ChartSource::kEphemeris;
    if (option.name != "utc-offset") return true;
    return cmdline::TakeUtcOffset(option, text.program, err, options.utcOffsetHours);
  };
  return cmdline::ReadOptions(argc, argv, text, kKnownOptions, take, status, out, err);
}

}  // namespace chartanim
