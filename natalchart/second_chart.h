// The second chart of a natal run, drawn around the natal one and set against it in the
// report: the transits at a moment (--transits=WHEN) or a chart saved as JSON (--synastry).
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "astrocore/chart.h"
#include "astrocore/chart_source.h"
#include "chartjson/chart_json_reader.h"
#include "natalchart/chart_answers.h"

namespace natalchart {

// --transits=WHEN: now, or a date and a local time in the natal chart's zone.
struct TransitMoment {
  bool now = false;  // the computer's clock, to the minute
  int year = 0;      // on the charts' calendar, kFirstYear..kLastYear
  int month = 1;
  int day = 1;
  int hour = 12;  // a date alone is taken at noon: the day's mean sky
  int minute = 0;
};

// `now`, `YYYY-MM-DD` or `YYYY-MM-DDTHH:MM` (a negative year as `-YYYY`), a real date of the
// charts' calendar within the charts' years and a time of day; nothing, with `problem` saying
// what is wrong, for anything else.
std::optional<TransitMoment> ParseTransitMoment(std::string_view text, std::string& problem);

enum class SecondKind { kTransits, kSynastry };

struct SecondChart {
  SecondKind kind = SecondKind::kTransits;
  astrocore::ChartRecord chart;
  std::string placeName;  // synastry: the saved chart's place (UTF-8); empty when typed
};

// What the second chart of a run asks for: the transits' moment or the read chart.
struct SecondChartChoice {
  std::optional<TransitMoment> transits;
  std::optional<chartjson::ChartRead> synastry;  // read when the command line is
};

// The transit chart's input: the moment in the natal chart's zone (the IANA zone it follows,
// at the moment's own offset; else its zone difference), at the birthplace. An empty `failure`
// unless the moment never happened in that zone or the zone cannot be read.
astrocore::ChartInput TransitInput(const TransitMoment& moment, const ChartAnswers& answers,
                                   std::time_t now, std::string& failure);

// The second chart the choice asks for, made by `source` and `options` as the natal chart was
// (transits), or as read (synastry); none without a choice. A transit chart that cannot be
// made is a result with its one line.
struct SecondChartResult {
  std::optional<SecondChart> second;
  std::string failure;  // one line without the program name; empty when there is no failure
};
SecondChartResult MakeSecondChart(const SecondChartChoice& choice, const ChartAnswers& answers,
                                  astrocore::ChartSource source,
                                  const astrocore::ChartOptions& options, std::time_t now);

}  // namespace natalchart
