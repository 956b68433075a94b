// The natal chart program's command line: its help text, --precise, --utc-offset, --tz,
// --place, --find-place, --houses, --sidereal, --transits, --synastry, --save, --format and the
// batch's options.
#include "natalchart/options.h"

#include <string>

#include "chartplace/option_checks.h"
#include "chartplace/version_note.h"
#include "cmdline/chart_options.h"
#include "cmdline/save_formats.h"
#include "natalchart/batch_options.h"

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
-26.06 and 44.26). The time zone follows from the longitude unless --utc-offset, --tz or
--place gives it; a note on standard error says when the legal time there was another.

Options:
  --precise          take the Sun, Moon, planets, angles and cusps from the ephemeris
                     library instead of the mean orbits (see --version for which one)
  --utc-offset=H     the zone in hours east of Greenwich (+3 for Romanian summer time,
                     -5 for New York in winter, +5.5 for India), from -14 to 14
  --tz=ZONE          the legal time of an IANA zone at the birth (Europe/Bucharest,
                     America/New_York), summer time and the zone's history included; before
                     standard time, the place's own mean time; auto: the zone of the atlas
                     place nearest to the chart
  --place=NAME       the place from the atlas instead of the place questions (Bucuresti,
                     'Paris, FR', 'Vaslui, RO'; any case, with or without diacritics), with
                     its zone unless --tz or --utc-offset gives one
  --find-place=TEXT  list the atlas places of that name (their coordinates, zone and offset
                     today) and exit
)";

// Joined after kHelpHead and cmdline::HouseAndZodiacHelp() by Help, so the rows of --houses and
// --sidereal fall between --find-place and --transits. What this text says about --format must
// match CheckSaveFormats: csv only with --batch, and png, svg, pdf and json only with --save.
constexpr std::string_view kHelpTail =
    R"(  --transits=WHEN    also the transits at WHEN (now, YYYY-MM-DD at 12.00, or
                     YYYY-MM-DDTHH:MM) in the chart's zone at the birthplace: their bodies
                     and aspects to the natal ones after the report, and a fifth screen with
                     them around the natal wheel
  --synastry=FILE    the same with the chart saved in FILE (by --format=json) instead
                     of the transits
  --save=DIR         write each screen as a PNG when it is shown (natalchart-1-names.png
                     to natalchart-4-angles.png, natalchart-5-transits.png or
                     natalchart-5-synastry.png) and the report as UTF-8 text
                     (natalchart-report.txt) into DIR, created when missing
  --format=LIST      with --save, the kinds of file besides the report, a comma list of:
                     png   each screen as a PNG (the default)
                     svg   each screen as an SVG, named as the PNGs
                     pdf   natalchart.pdf: the report, then each screen on a page
                     json  natalchart.json: the chart as data
                     with --batch, one kind: json (the default) or csv, one row per chart:
                     the columns passed through, then the longitudes of sun to
                     part-of-fortune and of cusp1 to cusp12
  --batch=FILE       chart every row of a CSV table (FILE, or - for standard input) with no
                     questions and no window: one JSON line per chart on standard output,
                     in the table's order (see Batches below)
  --jobs=N           with --batch: charts made side by side (default: one per processor)
  --header=NAMES     with --batch: the table's columns, separated by commas, for rows that
                     come without their header line (a line repeating them is passed over)
  -h, --help         show this text and exit
  -V, --version      show the version and exit

Batches: the header line names the columns, in any order and case: date (YYYY-MM-DD, the
date as the questions take it, Julian before 15 October 1582), time (local, HH:MM or
HH:MM:SS), then longitude and latitude in decimal degrees, north and east positive
(Bucharest is 26.1 and 44.4333, the opposite sign of the questions' longitude), or place (a
name from the atlas); tz (an IANA zone) or utc_offset (hours east) if wanted. Without them
a row takes the legal time of its place's zone, or of the zone of the atlas place nearest
to its coordinates (as --tz=auto, not the longitude's zone of the questions); of an hour
that came twice, the first. Every other column (id, name, ...) is passed through to its
chart. A row that cannot be charted is one line on standard error with its line number;
the other rows are still written; an empty table, or its header alone, charts nothing and
ends well. --precise, --houses and --sidereal apply to every row.

Examples:
  natalchart --place=Bucuresti --save=charts/ana
  natalchart --tz=Europe/Bucharest
  natalchart --find-place=Paris
  natalchart --save=charts/ana --format=pdf,json
  natalchart --place=Bucuresti --transits=now
  natalchart --batch=births.csv --format=csv > charts.csv

Keys in the window: any key shows the next screen; an arrow or function key counts as two.
)";

// The program's failures, given to ProgramText as the first list of exitStatus for the help and
// version texts. Most are shared cmdline messages, and the ephemeris and batch lines are this
// program's own.
constexpr std::string_view kFailures[] = {cmdline::kNoWindow,
                                          cmdline::kAnswerFailed,
                                          "the date is beyond the ephemeris",
                                          cmdline::kSaveFileFailed,
                                          cmdline::kLocalTimeSkipped,
                                          cmdline::kAtlasOrZonesUnreadable,
                                          cmdline::kFindPlaceFoundNothing,
                                          "a batch row could not be charted",
                                          "a batch table could not be read"};
// The second list of exitStatus: wrong use of the command line. It is the kind CheckSecondChart
// and CheckSaveFormats report with cmdline::kExitUsage, and it includes a batch header lacking its
// columns.
constexpr std::string_view kWrongUse[] = {cmdline::kWrongOption, cmdline::kPlaceNotInAtlas,
                                          cmdline::kSaveFolderRefused,
                                          "a batch header without the columns it needs"};

// The kinds --format takes beside --save; csv is not among them, so CheckSaveFormats refuses it
// before TakeSaveFormats sees the list.
constexpr cmdline::FormatWord kFormats[] = {cmdline::kPngFormat, cmdline::kSvgFormat,
                                            cmdline::kPdfFormat, cmdline::kJsonFormat};

// The take function of the --transits row. ParseTransitMoment leaves `problem` for the refusal
// line when it gives no moment, and the option is accepted exactly when a moment came back.
bool TakeTransits(std::string_view value, NatalOptions& options, std::string& problem) {
  options.second.transits = ParseTransitMoment(value, problem);
  return options.second.transits.has_value();
}

// The --synastry file is read and parsed while the command line is read. A missing or unreadable
// chart therefore ends the run with read.problem before any question is asked, and the file is
// never opened again.
bool TakeSynastry(std::string_view value, NatalOptions& options, std::string& problem) {
  chartjson::ChartRead read = chartjson::ReadChartFile(std::string(value));
  if (!read.ok) {
    problem = read.problem;
    return false;
  }
  // The whole read result, chart included, moves into the options, so the second chart needs
  // nothing more from the file.
  options.second.synastry = std::move(read);
  return true;
}

// The place and zone options, then one second chart at most.
// --transits and --synastry each give the second chart: one at most.
int CheckSecondChart(const NatalOptions& options, std::string_view program, std::FILE* err) {
  // Checked only after every option is taken, so the order of the two options on the line does not
  // matter. Either one alone passes, and neither one passes too.
  if (options.second.transits && options.second.synastry) {
    cmdline::ReportOptionProblem(err, program, "transits", "and --synastry exclude each other");
    return cmdline::kExitUsage;
  }
  return 0;
}

using Option = cmdline::OptionRow<NatalOptions>;
// The row table ReadCommandLine matches options against. Shared cmdline rows handle the place,
// zone, house and zodiac options; --transits and --synastry use this file's take functions; --save
// is an output folder stored in saveDir; the last four rows are the batch's.
constexpr Option kOptions[] = {
    cmdline::kPreciseOption<NatalOptions>,
    cmdline::kUtcOffsetOption<NatalOptions>,
    cmdline::kTzOption<NatalOptions>,
    cmdline::kPlaceOption<NatalOptions>,
    cmdline::kFindPlaceOption<NatalOptions>,
    cmdline::kHousesOption<NatalOptions>,
    cmdline::kSiderealOption<NatalOptions>,
    {.name = "transits", .value = cmdline::OptionValueKind::kText, .take = TakeTransits},
    {.name = "synastry", .value = cmdline::OptionValueKind::kText, .take = TakeSynastry},
    {.name = "save",
     .value = cmdline::OptionValueKind::kOutputFolder,
     .folder = &NatalOptions::saveDir},
    kFormatOption,
    kBatchOption,
    kJobsOption,
    kHeaderOption,
};

// --format without --batch: the kinds of --save's files.
int CheckSaveFormats(NatalOptions& options, std::string_view program, std::FILE* err) {
  // Without --format there is nothing to check. With --batch the value is not read here, since its
  // kinds are then json or csv, not the kinds of --save.
  if (!options.format || !options.batchFile.empty()) return 0;
  std::string problem;
  // csv is refused first so the line names the option it needs. For example, --save=out
  // --format=csv gives "needs --batch".
  if (*options.format == "csv") {
    problem = "needs --batch";
  } else if (cmdline::TakeSaveFormats(*options.format, kFormats, options.formats, problem) &&
             options.saveDir.empty()) {
    problem = "needs --save";
  }
  // Either way, at most one line on `err` naming --format, and the usage status.
  if (problem.empty()) return 0;
  cmdline::ReportOptionProblem(err, program, "format", problem);
  return cmdline::kExitUsage;
}

// Built on the first call and kept in a function-local static, so the returned view stays valid
// for the rest of the process.
std::string_view Help() {
  static const std::string help =
      std::string(kHelpHead) + cmdline::HouseAndZodiacHelp() + std::string(kHelpTail);
  return help;
}

// --format's kinds read once the options beside it are known; the batch's options before the
// place and zone options, which with --batch are refused, not looked up.
int CheckWholeLine(NatalOptions& options, std::string_view program, std::FILE* err) {
  // The first check that fails ends the reading with its status, so at most one of these problems
  // is reported.
  if (const int status = CheckSecondChart(options, program, err); status != 0) return status;
  if (const int status = CheckBatchOptions(options, program, err); status != 0) return status;
  if (const int status = CheckSaveFormats(options, program, err); status != 0) {
    return status;
  }
  // Last, and only when everything before it passed; its status (0 or a failure) is the result.
  return chartplace::CheckPlaceAndZoneOptions<NatalOptions>(options, program, err);
}

}  // namespace

// The help and version texts come from ProgramText. ReadCommandLine takes each option through
// kOptions and then calls CheckWholeLine once on the whole set, which is where combinations of
// options are judged.
cmdline::CommandLine<NatalOptions> ReadNatalOptions(int argc, char* const argv[], std::FILE* out,
                                                    std::FILE* err) {
  const cmdline::ProgramText text{.program = kProgramName,
                                  .help = Help(),
                                  .headless = {.keysExample = "32,32,0,75"},
                                  .exitStatus = {kFailures, kWrongUse},
                                  .versionNote = chartplace::ChartVersionNote};
  return cmdline::ReadCommandLine<NatalOptions>(argc, argv, text, kOptions, out, err,
                                                CheckWholeLine);
}

}  // namespace natalchart
