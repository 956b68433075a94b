// The animated chart program's command line: its help text, --precise, --utc-offset, --tz,
// --place, --find-place, --houses, --sidereal and --natal.
#include "chartanim/options.h"

#include <string>

#include "chartjson/chart_json_reader.h"
#include "chartplace/option_checks.h"
#include "chartplace/version_note.h"
#include "cmdline/chart_options.h"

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
--utc-offset, --tz or --place gives the zone; a note on standard error says when the
legal time there was another at the first frame.

Options:
  --precise          take the Sun, Moon, planets, angles and cusps from the ephemeris
                     library instead of the mean orbits (see --version for which one)
  --utc-offset=H     the zone in hours east of Greenwich (+3 for Romanian summer time,
                     -5 for New York in winter, +5.5 for India), from -14 to 14
  --tz=ZONE          follow the legal time of an IANA zone (Europe/Bucharest): every key
                     moves universal time on by the step, and each wheel shows the zone's
                     clock at that moment, minutes included, so the clock jumps when the
                     zone changes to or from summer time; auto: the zone of the atlas place
                     nearest to the chart
  --place=NAME       the place from the atlas instead of the coordinate questions
                     (Bucuresti, 'Paris, FR'), followed in its zone unless --tz or
                     --utc-offset gives one
  --find-place=TEXT  list the atlas places of that name (their coordinates, zone and offset
                     today) and exit
)";

// Help puts this after the --houses and --sidereal rows, so the --natal row follows them in the
// same order as kOptions.
constexpr std::string_view kHelpTail =
    R"(  --natal=FILE       keep the chart FILE holds (saved by natalchart --format=json) fixed
                     inside, the wheel drawn smaller, and move the bodies of each frame on
                     a ring around it, from the moment asked: transits over a birth chart
  -h, --help         show this text and exit
  -V, --version      show the version and exit

Examples:
  chartanim --precise --utc-offset=+2
  chartanim --place=Bucuresti
  chartanim --place=Bucuresti --natal=charts/ana/natalchart.json

Keys in the window: any key shows the next wheel (the window starts empty: each wheel
is shown one key after it is drawn); Esc ends.
)";

// The two reason lists go to the command-line reader as exitStatus: these for a run that fails,
// kWrongUse for a wrong option or a place the atlas lacks.
constexpr std::string_view kFailures[] = {
    cmdline::kNoWindow,         cmdline::kAnswerFailed,           "a date is beyond the ephemeris",
    cmdline::kLocalTimeSkipped, cmdline::kAtlasOrZonesUnreadable, cmdline::kFindPlaceFoundNothing};
constexpr std::string_view kWrongUse[] = {cmdline::kWrongOption, cmdline::kPlaceNotInAtlas};

// The JSON file is read while the options are parsed, so a missing or unreadable chart is reported
// as that option's problem before any question is asked. On failure options.natal is left as it
// was and the reader's own problem text is handed back.
bool TakeNatal(std::string_view value, AnimationOptions& options, std::string& problem) {
  chartjson::ChartRead read = chartjson::ReadChartFile(std::string(value));
  if (!read.ok) {
    problem = read.problem;
    return false;
  }
  options.natal = std::move(read.chart);
  return true;
}

using Option = cmdline::OptionRow<AnimationOptions>;
// Seven rows come from the shared option table. Only --natal belongs to this program: it takes a
// text value and reads it through TakeNatal.
constexpr Option kOptions[] = {
    cmdline::kPreciseOption<AnimationOptions>,
    cmdline::kUtcOffsetOption<AnimationOptions>,
    cmdline::kTzOption<AnimationOptions>,
    cmdline::kPlaceOption<AnimationOptions>,
    cmdline::kFindPlaceOption<AnimationOptions>,
    cmdline::kHousesOption<AnimationOptions>,
    cmdline::kSiderealOption<AnimationOptions>,
    {.name = "natal", .value = cmdline::OptionValueKind::kText, .take = TakeNatal},
};

// The text is built once, on the first call, from the head, the shared house and zodiac rows and
// the tail. Because the string is static, the returned view stays valid for the whole run.
std::string_view Help() {
  static const std::string help =
      std::string(kHelpHead) + cmdline::HouseAndZodiacHelp() + std::string(kHelpTail);
  return help;
}

}  // namespace

// The place and zone check is passed in alongside the table, so the combinations of --place, --tz
// and --utc-offset are judged by that shared rule. The result holds either the options or the
// status that main returns at once.
cmdline::CommandLine<AnimationOptions> ReadAnimationOptions(int argc, char* const argv[],
                                                            std::FILE* out, std::FILE* err) {
  const cmdline::ProgramText text{.program = kProgramName,
                                  .help = Help(),
                                  .headless = {.keysExample = "32,32,27"},
                                  .exitStatus = {kFailures, kWrongUse},
                                  .versionNote = chartplace::ChartVersionNote};
  return cmdline::ReadCommandLine<AnimationOptions>(
      argc, argv, text, kOptions, out, err, chartplace::CheckPlaceAndZoneOptions<AnimationOptions>);
}

}  // namespace chartanim
