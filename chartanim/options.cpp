// The animated chart program's command line: its help text, --precise, --utc-offset,
// --houses and --sidereal.
#include "chartanim/options.h"

#include <string>

#include "cmdline/chart_options.h"
#include "cmdline/precise_note.h"

namespace chartanim {

namespace {

// The help up to the rows of --houses and --sidereal, which list every word (see Help).
constexpr std::string_view kHelpHead =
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
)";

constexpr std::string_view kHelpTail = R"(  -h, --help         show this text and exit
  -V, --version      show the version and exit

Example:
  chartanim --precise --utc-offset=+2

Keys in the window: any key shows the next wheel (the window starts empty: each wheel
is shown one key after it is drawn); Esc ends.
)";

constexpr std::string_view kFailures[] = {cmdline::kNoWindow, cmdline::kAnswerFailed,
                                          "a date is beyond the ephemeris"};
constexpr std::string_view kWrongUse[] = {cmdline::kWrongOption};

using Option = cmdline::OptionRow<AnimationOptions>;
constexpr Option kOptions[] = {
    cmdline::kPreciseOption<AnimationOptions>,
    cmdline::kUtcOffsetOption<AnimationOptions>,
    cmdline::kHousesOption<AnimationOptions>,
    cmdline::kSiderealOption<AnimationOptions>,
};

std::string_view Help() {
  static const std::string help =
      std::string(kHelpHead) + cmdline::HouseAndZodiacHelp() + std::string(kHelpTail);
  return help;
}

}  // namespace

cmdline::CommandLine<AnimationOptions> ReadAnimationOptions(int argc, char* const argv[],
                                                            std::FILE* out, std::FILE* err) {
  const cmdline::ProgramText text{.program = kProgramName,
                                  .help = Help(),
                                  .headless = {.keysExample = "32,32,27"},
                                  .exitStatus = {kFailures, kWrongUse},
                                  .versionNote = cmdline::PreciseVersionText};
  return cmdline::ReadCommandLine<AnimationOptions>(argc, argv, text, kOptions, out, err);
}

}  // namespace chartanim
