#include "planetarium/options.h"

#include <array>
#include <string>

#include "cmdline/cmdline.h"

namespace planetarium {

namespace {

constexpr std::string_view kHelp =
    R"(Usage: planetarium [OPTION]...
The solar system seen from above: the Sun, the nine planets on their orbits, Saturn's
rings and the Moon, following the computer's clock, with a line giving the date, a
12-hour clock and the age of a person ("Zuren", born on 15 March 1980 unless
--birth-date is given).

Options:
  --birth-date=YYYY-MM-DD   whose age the clock line shows
  -h, --help                show this text and exit
  -V, --version             show the version and exit

Example:
  planetarium --birth-date=1975-11-05

Keys in the window: left/right arrow one day back/on, up/down arrow one lunar month back/on,
Ctrl+left/right one hour, [ and ] one year, * zoom in, / zoom out, r back to the clock;
Esc ends.

Environment:
  WINGRAPH_DRIVER=headless   run without a window
  WINGRAPH_KEYS=.,.,47,27    the keys of a headless run (decimal codes; '.' lets a frame pass)
  WINGRAPH_SNAPSHOTS=DIR     a headless run writes each frame it shows as a PNG

Exit status: 0 done; 1 no window could be opened; 2 a wrong option.
)";

constexpr std::array<cmdline::OptionSpec, 1> kSpecs = {{{"birth-date", true}}};

}  // namespace

bool ReadPlanetariumOptions(int argc, char* const argv[], PlanetariumOptions& options, int& status,
                            std::FILE* out, std::FILE* err) {
  const cmdline::ProgramText text{"planetarium", kHelp, ""};
  const auto take = [&](const cmdline::OptionValue& option) {
    // Checked and applied with the clock line's age rule; see the planetarium program.
    if (option.name == "birth-date") options.birthDateGiven = true;
    return true;
  };
  return cmdline::ReadOptions(argc, argv, text, kSpecs, take, status, out, err);
}

}  // namespace planetarium
