// The second chart of a natal run; see second_chart.h.
#include "natalchart/second_chart.h"

#include <charconv>
#include <cmath>

#include "chartplace/chart_calendar.h"
#include "chartplace/chart_zone.h"
#include "chartquestions/chart_questions.h"
#include "zones/zone_offsets.h"

namespace natalchart {

namespace {

constexpr std::string_view kNow = "now";
constexpr std::string_view kWantedForm = "wants now, YYYY-MM-DD or YYYY-MM-DDTHH:MM";
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// A whole number of exactly `digits` digits at the front of `text`, taken off it.
std::optional<int> TakeDigits(std::string_view& text, std::size_t digits) {
  // Every one of the `digits` characters is checked before parsing, so a sign, a space or a short
  // run gives nothing and leaves `text` as it was; "2024-05" with 4 yields 2024 and leaves "-05".
  if (text.size() < digits) return std::nullopt;
  for (std::size_t i = 0; i < digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  int value = 0;
  // The result of from_chars goes unchecked because the loop above has already proved the digits,
  // and no more than four are ever asked for, which an int holds.
  std::from_chars(text.data(), text.data() + digits, value);
  text.remove_prefix(digits);
  return value;
}

// `separator` at the front of `text`, taken off it.
bool TakeChar(std::string_view& text, char separator) {
  if (text.empty() || text.front() != separator) return false;
  text.remove_prefix(1);
  return true;
}

// The date's and the time's ranges, with the dialogue's rules.
bool CheckRanges(const TransitMoment& m, std::string_view text, std::string& problem) {
  // Writes `problem` only when there is a fault and returns whether there was one; the || chain
  // below stops at the first fault, so `problem` names that one.
  const auto fault = [&](const std::optional<console::AnswerFault>& f) {
    if (f)
      problem = "wants a date of the charts, not '" + std::string(text) + "' (" + f->range + ")";
    return f.has_value();
  };
  // The year and the month are checked before the day, because the day's range depends on both.
  if (fault(chartquestions::YearFault(m.year)) || fault(chartquestions::MonthFault(m.month)) ||
      fault(chartquestions::DayOfMonthFault(m.day, m.month, m.year))) {
    return false;
  }
  // TakeDigits yields only non-negative values, so only the upper bounds need a check.
  if (m.hour > 23 || m.minute > 59) {
    problem = "wants a time from 00:00 to 23:59, not '" + std::string(text) + "'";
    return false;
  }
  return true;
}

// The local date and minute of a local time in seconds since 1970, on the charts' calendar.
astrocore::ChartInput LocalInput(double localSeconds) {
  const chartplace::LocalMoment local = chartplace::MomentAt(localSeconds);
  const chartplace::CalendarDate date = chartplace::DateOfDay(local.day);
  astrocore::ChartInput input;
  input.day = static_cast<double>(date.day);
  input.month = date.month;
  input.year = static_cast<double>(date.year);
  // The seconds of the minute are dropped and the minute is written after the dot: 52245 s into
  // the day gives hour 14 and minute 870 % 60 = 30, so localTime is 14.30.
  const std::int64_t hour = local.second / kSecondsPerHour;
  const std::int64_t minute = local.second / kSecondsPerMinute % 60;
  input.localTime = static_cast<double>(hour) + static_cast<double>(minute) / 100;
  return input;
}

// `now` in the natal chart's zone: the zone's offset at that instant, or its zone difference.
astrocore::ChartInput NowInput(const ChartAnswers& answers, std::time_t now, std::string& failure) {
  double zoneDifference = answers.input.zoneDifference;
  // Without a zone name the typed zone difference is kept for the present moment.
  if (!answers.zoneName.empty()) {
    zones::ZoneStatus status = zones::ZoneStatus::kOk;
    const zones::ZoneOffset offset = zones::OffsetAtInstant(answers.zoneName, now, status);
    if (status != zones::ZoneStatus::kOk) {
      failure = "the zone " + answers.zoneName + " cannot be read";
      // An empty input is returned with `failure` set; callers test `failure`, not the input.
      return {};
    }
    zoneDifference = chartplace::ChartOffsetOf(offset, answers.input.placeLongitude).zoneDifference;
  }
  // The zone difference in hours is subtracted: a difference of -2 makes the local clock 7200 s
  // later than `now`.
  astrocore::ChartInput input =
      LocalInput(static_cast<double>(now) - zoneDifference * kSecondsPerHour);
  input.zoneDifference = zoneDifference;
  return input;
}

}  // namespace

std::optional<TransitMoment> ParseTransitMoment(std::string_view text, std::string& problem) {
  TransitMoment m;
  if (text == kNow) {
    m.now = true;
    return m;
  }
  std::string_view rest = text;
  // An optional leading '-' makes the year negative.
  const bool negative = TakeChar(rest, '-');
  const std::optional<int> year = TakeDigits(rest, 4);
  std::optional<int> month;
  std::optional<int> day;
  // Each part is read only when the one before it was read, so any break leaves `day` empty.
  if (year && TakeChar(rest, '-')) month = TakeDigits(rest, 2);
  if (month && TakeChar(rest, '-')) day = TakeDigits(rest, 2);
  if (day && TakeChar(rest, 'T')) {
    const std::optional<int> hour = TakeDigits(rest, 2);
    const std::optional<int> minute =
        hour && TakeChar(rest, ':') ? TakeDigits(rest, 2) : std::nullopt;
    // A 'T' that is not followed by a full HH:MM rejects the whole text by clearing `day`.
    if (!minute) day.reset();
    m.hour = hour.value_or(0);
    m.minute = minute.value_or(0);
  }
  // Trailing text is rejected: "2024-01-01x" fails here.
  if (!day || !rest.empty()) {
    problem = std::string(kWantedForm) + ", not '" + std::string(text) + "'";
    return std::nullopt;
  }
  // `day` implies `month` and `year`, so these dereferences are all backed by the reads above.
  m.year = negative ? -*year : *year;
  m.month = *month;
  m.day = *day;
  if (!CheckRanges(m, text, problem)) return std::nullopt;
  return m;
}

astrocore::ChartInput TransitInput(const TransitMoment& moment, const ChartAnswers& answers,
                                   std::time_t now, std::string& failure) {
  const astrocore::ChartInput& natal = answers.input;
  astrocore::ChartInput input;
  if (moment.now) {
    input = NowInput(answers, now, failure);
  } else {
    input.day = moment.day;
    input.month = moment.month;
    input.year = moment.year;
    input.localTime = moment.hour + moment.minute / 100.0;
    input.zoneDifference = natal.zoneDifference;
  }
  // The transits are always cast for the birthplace.
  input.placeLongitude = natal.placeLongitude;
  input.placeLatitude = natal.placeLatitude;
  // `now` already carries its own offset at that instant, and without a zone name the natal
  // difference stays.
  if (moment.now || answers.zoneName.empty()) return input;
  // The moment's own offset in the zone, as a natal chart typed at that moment would take it.
  const chartplace::ChartZone zone = chartplace::DecideZone({.zoneName = answers.zoneName}, input);
  failure = zone.failure;
  input.zoneDifference = zone.zoneDifference;
  return input;
}

SecondChartResult MakeSecondChart(const SecondChartChoice& choice, const ChartAnswers& answers,
                                  astrocore::ChartSource source,
                                  const astrocore::ChartOptions& options, std::time_t now) {
  SecondChartResult result;
  // A read synastry chart takes precedence over any transit moment; it is used as read, with
  // nothing computed.
  if (choice.synastry) {
    result.second = SecondChart{.kind = SecondKind::kSynastry,
                                .chart = choice.synastry->chart,
                                .placeName = choice.synastry->facts.placeName};
    return result;
  }
  // With neither choice, the result holds no chart and an empty failure.
  if (!choice.transits) return result;
  const astrocore::ChartInput input = TransitInput(*choice.transits, answers, now, result.failure);
  // A zone failure stops the run before any chart is computed.
  if (!result.failure.empty()) return result;
  astrocore::ChartResult made = astrocore::ComputeChosenChart(input, source, options);
  if (!astrocore::IsMade(made)) {
    result.failure = "the transits: " + made.message;
    return result;
  }
  result.second =
      SecondChart{.kind = SecondKind::kTransits, .chart = std::move(made.chart), .placeName = {}};
  return result;
}

}  // namespace natalchart
