// The natal chart program's command line.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "astrocore/chart_source.h"
#include "chartbatch/batch_output.h"
#include "chartplace/place_option.h"
#include "cmdline/option_table.h"
#include "cmdline/save_formats.h"
#include "natalchart/second_chart.h"

namespace natalchart {

inline constexpr std::string_view kProgramName = "natalchart";

struct NatalOptions {
  // Positions, angles and cusps from the mean orbits, or from the ephemeris with --precise.
  astrocore::ChartSource chartSource = astrocore::ChartSource::kMeanOrbits;
  // The chart's zone difference (hours added to local time) from --utc-offset; without it
  // (and without a zone or place below) the zone follows from the longitude.
  std::optional<double> zoneDifference;
  std::string zoneName;                          // --tz: an IANA zone or "auto"; empty: none
  std::string placeQuery;                        // --place as typed; empty: none
  std::optional<chartplace::ChosenPlace> place;  // --place found in the atlas
  std::string findPlace;                         // --find-place: only list these places
  // The house system (--houses) and the zodiac (--sidereal); by default the source's own
  // Placidus cusps in the tropical zodiac.
  astrocore::ChartOptions houseAndZodiac;
  std::string saveDir;           // where the screens and the report are written; empty: nowhere
  cmdline::SaveFormats formats;  // the kinds of file written besides the report (--format)
  // --format as given: its kinds depend on --save or --batch beside it; empty: not given.
  std::optional<std::string> format;
  // --batch: chart every row of this CSV table ("-": standard input) instead of asking;
  // empty: the dialogue.
  std::string batchFile;
  int jobs = 0;        // --jobs: rows charted side by side; 0: one per processor
  std::string header;  // --header as given: the table's columns when it has no header row
  chartbatch::OutputFormat batchFormat = chartbatch::OutputFormat::kJson;  // from --format
  SecondChartChoice second;  // --transits or --synastry: a chart around the natal one
};

// Reads the command line: the options to run with, or the status to end with at once
// (--help, --version, or one line on `err` about a wrong option or value).
cmdline::CommandLine<NatalOptions> ReadNatalOptions(int argc, char* const argv[], std::FILE* out,
                                                    std::FILE* err);

}  // namespace natalchart
