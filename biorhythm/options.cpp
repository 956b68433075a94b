// The biorhythm program's command line: its help text, --save and --format.
#include "biorhythm/options.h"

#include "cmdline/save_formats.h"

namespace biorhythm {

namespace {

// This is passed as the help text of ProgramText. Its key line agrees with ReadKeyCommand, where
// the left arrow gives kForward and the right arrow gives kBack.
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
  --format=LIST      with --save, the kinds of file to write, a comma list of:
                     png   each screen as a PNG (the default)
                     svg   each screen as an SVG, named as the PNGs
                     pdf   biorhythm.pdf: each screen on a page
  -h, --help         show this text and exit
  -V, --version      show the version and exit

Examples:
  biorhythm --save=biorhythms
  biorhythm --save=biorhythms --format=pdf

Keys in the window: left arrow one day on, right arrow one day back; Esc ends.
)";

// These two lists together make up exitStatus in ReadBiorhythmOptions, which hands the program's
// run failures and wrong uses of the command line to cmdline.
constexpr std::string_view kFailures[] = {cmdline::kNoWindow, cmdline::kAnswerFailed,
                                          cmdline::kSaveFileFailed};
constexpr std::string_view kWrongUse[] = {cmdline::kWrongOption, cmdline::kSaveFolderRefused};

// The chart as data is the natal chart's; these are screens only.
constexpr cmdline::FormatWord kFormats[] = {cmdline::kPngFormat, cmdline::kSvgFormat,
                                            cmdline::kPdfFormat};

// --save names a folder that is stored in saveDir. --format is read as text by TakeFormats, using
// only the words in kFormats, into formats. Its needs entry ties it to --save, as the help text
// says.
constexpr cmdline::OptionRow<BiorhythmOptions> kOptions[] = {
    {.name = "save",
     .value = cmdline::OptionValueKind::kOutputFolder,
     .folder = &BiorhythmOptions::saveDir},
    {.name = "format",
     .value = cmdline::OptionValueKind::kText,
     .take = cmdline::TakeFormats<&BiorhythmOptions::formats, kFormats>,
     .needs = "save"},
};

}  // namespace

cmdline::CommandLine<BiorhythmOptions> ReadBiorhythmOptions(int argc, char* const argv[],
                                                            std::FILE* out, std::FILE* err) {
  // The headless keys example follows ReadKeyCommand: a 0 announces a second code for an arrow,
  // and a key other than 0 stands alone.
  const cmdline::ProgramText text{
      .program = kProgramName,
      .help = kHelp,
      .headless = {.keysExample = "0,75,27", .keysNote = "an arrow is 0,code"},
      .exitStatus = {kFailures, kWrongUse}};
  // The result holds either options to run with or a status that main returns at once, before any
  // console or window is set up.
  return cmdline::ReadCommandLine<BiorhythmOptions>(argc, argv, text, kOptions, out, err);
}

}  // namespace biorhythm
