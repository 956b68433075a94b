// The planetarium program's command line: its help text and --birth-date, a real Gregorian
// date written YYYY-MM-DD.
#include "planetarium/options.h"

#include <array>
#include <string>

#include "calendar/month_lengths.h"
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
  --birth-date=YYYY-MM-DD   whose age the clock line shows: the birth date, four-digit
                            year, two-digit month and day (years 1 to 9999)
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

Exit status: 0 done; 1 no window could be opened; 2 a wrong option or date.
)";

constexpr std::array<cmdline::KnownOption, 1> kKnownOptions = {{{"birth-date", true}}};

// The digits text[first, first + count) as a number; false when any is not a digit.
bool ReadDigits(std::string_view text, std::size_t first, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = first; i < first + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// Exactly YYYY-MM-DD, a real day of the Gregorian calendar from year 1 to 9999: the one
// form nobody reads as day-month or month-day.
bool ParseBirthDate(std::string_view text, int& year, int& month, int& day) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) ||
      !ReadDigits(text, 8, 2, day)) {
    return false;
  }
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  return day <= calendar::GregorianMonthLength(year, month);
}

}  // namespace

bool ReadPlanetariumOptions(int argc, char* const argv[], PlanetariumOptions& options, int& status,
                            std::FILE* out, std::FILE* err) {
  const cmdline::ProgramText text{kProgramName, kHelp};
  const auto take = [&](const cmdline::OptionValue& option) {
    if (option.name != "birth-date") return true;
    if (!ParseBirthDate(option.value, options.birthYear, options.birthMonth, options.birthDay)) {
      cmdline::ReportUsageError(
          err, text.program,
          "--birth-date wants a real date as YYYY-MM-DD, not '" + option.value + "'");
      return false;
    }
    options.birthDateGiven = true;
    return true;
  };
  return cmdline::ReadOptions(argc, argv, text, kKnownOptions, take, status, out, err);
}

}  // namespace planetarium
