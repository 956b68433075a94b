// The biorhythm program's command line: its help text and --save.
#include "biorhythm/options.h"

#include <array>

#include "cmdline/cmdline.h"
#include "cmdline/output_folder.h"

namespace biorhythm {

namespace {

constexpr std::string_view kHelp =
    R"(Usage: biorhythm [OPTION]...
Biorhythms: asks on the console for a name, a birth date and the current date, then draws
the physical, emotional, intellectual and intuitional cycles and their mean over 20 days,
with one advice sentence per cycle for the current day.

Questions (in Romanian): Cum te cheama: (your name), then for DATA NASTERII (birth date)
and DATA CURENTA (current date): Anul=, Luna=, Ziua=. A month outside 1..12 or a day
beyond the month is asked again.

Options:
  --save=DIR         write each screen as a PNG when it is shown, into DIR (created when
                     missing): biorhythm-0001.png for the first, then one per day stepped to
  -h, --help         show this text and exit
  -V, --version      show the version and exit

Example:
  biorhythm --save=biorhythms

Keys in the window: left arrow one day on, right arrow one day back; Esc ends.

Environment:
  WINGRAPH_DRIVER=headless   run without a window
  WINGRAPH_KEYS=0,75,27      the keys of a headless run (decimal codes; an arrow is 0,code)
  WINGRAPH_SNAPSHOTS=DIR     a headless run writes each screen it waits on as a PNG

Exit status: 0 done; 1 no window could be opened, an answer was not a number or the
input ended, or a file for --save could not be written; 2 a wrong option, or a --save
folder that cannot be created or written.
)";

constexpr std::array<cmdline::KnownOption, 1> kKnownOptions = {{{"save", true}}};

}  // namespace

bool ReadBiorhythmOptions(int argc, char* const argv[], BiorhythmOptions& options, int& status,
                          std::FILE* out, std::FILE* err) {
  const cmdline::ProgramText text{kProgramName, kHelp};
  const auto take = [&](const cmdline::OptionValue& option) {
    if (option.name != "save") return true;
    return cmdline::TakeOutputFolder(option, text.program, err, options.saveDir);
  };
  if (!cmdline::ReadOptions(argc, argv, text, kKnownOptions, take, status, out, err)) return false;
  if (cmdline::ReadyOutputFolder("save", options.saveDir, text.program, err)) return true;
  status = cmdline::kExitUsage;
  return false;
}

}  // namespace biorhythm
