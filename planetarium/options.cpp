// The planetarium program's command line: its help text and --birth-date, a real Gregorian
// date written YYYY-MM-DD.
#include "planetarium/options.h"

#include <string>

#include "calendar/month_lengths.h"

namespace planetarium {

namespace {

// The --help text, handed to cmdline as ProgramText.help below. Its key list must match the codes
// HandleKey acts on, such as the up arrow stepping back one lunar month.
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
)";

constexpr std::string_view kFailures[] = {cmdline::kNoWindow};
constexpr std::string_view kWrongUse[] = {"a wrong option or date"};

// The digits text[first, first + count) as a number; false when any is not a digit.
bool ReadDigits(std::string_view text, std::size_t first, std::size_t count, int& value) {
  // Digits are added left to right: for "1980-03-15" the month read at 5 gives 0, then 0 * 10 + 3
  // = 3. The callers read at most four digits, so value cannot overflow.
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
  // The length and dash checks come first, so the three reads below stay inside the ten
  // characters. Signs, spaces and other separators fail here or in ReadDigits.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) ||
      !ReadDigits(text, 8, 2, day)) {
    return false;
  }
  // Year 0 and months 0 or 13 stop here, before GregorianMonthLength is asked. Four digits already
  // cap the year at 9999, and 1980-04-31 fails on the length check below.
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  return day <= calendar::GregorianMonthLength(year, month);
}

bool TakeBirthDate(std::string_view value, PlanetariumOptions& options, std::string& problem) {
  // On failure the fields may hold a partly read date, but birthDateGiven stays false, and
  // RunPlanetarium reads the fields only when it is true.
  if (!ParseBirthDate(value, options.birthYear, options.birthMonth, options.birthDay)) {
    problem = "wants a real date as YYYY-MM-DD, not '" + std::string(value) + "'";
    return false;
  }
  options.birthDateGiven = true;
  return true;
}

constexpr cmdline::OptionRow<PlanetariumOptions> kOptions[] = {
    {.name = "birth-date", .value = cmdline::OptionValueKind::kText, .take = TakeBirthDate},
};

}  // namespace

cmdline::CommandLine<PlanetariumOptions> ReadPlanetariumOptions(int argc, char* const argv[],
                                                                std::FILE* out, std::FILE* err) {
  const cmdline::ProgramText text{
      .program = kProgramName,
      .help = kHelp,
      .headless = {.keysExample = ".,.,47,27", .snapshots = "each frame it shows"},
      .exitStatus = {kFailures, kWrongUse}};
  return cmdline::ReadCommandLine<PlanetariumOptions>(argc, argv, text, kOptions, out, err);
}

}  // namespace planetarium
