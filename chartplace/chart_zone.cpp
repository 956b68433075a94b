// Choosing a chart's zone and writing the lines about it.
#include "chartplace/chart_zone.h"

#include <cmath>
#include <cstdio>

#include "astrocore/angles.h"
#include "chartplace/chart_calendar.h"
#include "chartplace/place_text.h"
#include "textcore/cp437_literal.h"

namespace chartplace {

namespace {

using textcore::literals::operator""_cp437;

// Turns a zone difference in hours into seconds east and back: an offset of +7200 seconds is a
// zone difference of -2 hours.
constexpr double kSecondsPerHour = 3600;
constexpr double kMeanTimeSecondsPerDegree = 240;  // the Earth turns a degree in 4 minutes
// 36 seconds is 0.01 hour, the finest step --utc-offset is written in here, so an offset that is
// no whole multiple of it gets no option.
constexpr std::int64_t kSecondsPerHundredthHour = 36;
// The place's mean time: far from any legal zone's whole hour, and not what the database
// calls the zone's local mean time.
constexpr std::string_view kPlaceMeanTimeWords = "ora locală medie a locului"_cp437;
constexpr std::string_view kSummerTimeWords = "ora de vară"_cp437;

// Rounds half away from zero, so fractional mean-time offsets are written and compared by the same
// whole second everywhere.
std::int64_t WholeSeconds(double seconds) {
  return std::llround(seconds);
}

// "15.07.1985" as typed.
std::string TypedDateText(const astrocore::ChartInput& typed) {
  char text[96];
  // Day, month and year are doubles, rounded by %.0f; 5, 7, 1985 give "05.07.1985", and an
  // overlong year is cut at the buffer's end by snprintf.
  std::snprintf(text, sizeof text, "%02.0f.%02.0f.%.0f", typed.day, typed.month, typed.year);
  return text;
}

// "03:30", with ":SS" when there are seconds; any local second count, taken within its day.
std::string ClockText(std::int64_t seconds) {
  // The double modulo brings any count, negative ones too, into 0..86399: -60 gives 86340, written
  // "23:59".
  const std::int64_t inDay = ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
  char text[16];
  const auto h = static_cast<int>(inDay / 3600);
  const auto m = static_cast<int>(inDay / 60 % 60);
  const auto s = static_cast<int>(inDay % 60);
  // 12600 gives "03:30"; 12645 gives "03:30:45".
  if (s != 0) {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d", h, m);
  }
  return text;
}

std::string UtcText(double seconds) {
  return "UTC" + zones::UtcOffsetText(static_cast<int>(WholeSeconds(seconds)));
}

// An abbreviation that is only the offset again ("+0545") says nothing.
bool IsNamedAbbreviation(std::string_view abbreviation) {
  // Checking empty first keeps front() from reading an empty string; "+0545" and "-03" are
  // refused, "EEST" kept.
  return !abbreviation.empty() && abbreviation.front() != '+' && abbreviation.front() != '-';
}

// "UTC+03:00 (EEST)": an offset and the abbreviation the zone gave it.
std::string OffsetWithName(const zones::ZoneOffset& offset) {
  std::string text = UtcText(offset.seconds);
  if (IsNamedAbbreviation(offset.abbreviation)) text += " (" + offset.abbreviation + ")";
  return text;
}

std::string UtcOffsetOption(double secondsEast) {
  const std::string value = UtcOffsetOptionValue(secondsEast);
  // An offset that --utc-offset cannot express yields no option at all, and callers skip the
  // suggestion on empty.
  return value.empty() ? std::string() : "--utc-offset=" + value;
}

std::string ZoneLine(std::string_view zone, const std::string& nearest,
                     const zones::ZoneOffset& offset, const ChartOffset& used) {
  std::string line = "Fus orar: " + std::string(zone);
  if (!nearest.empty()) line += " (cel mai apropiat loc din atlas: " + nearest + ")";
  // The place's mean time replaces the zone's abbreviation, which belongs to the reference city's
  // mean time and not to the offset shown.
  if (used.placeMeanTime) {
    line += ", " + std::string(kPlaceMeanTimeWords);
  } else if (IsNamedAbbreviation(offset.abbreviation)) {
    line += ", " + offset.abbreviation;
  }
  // Shows the offset the chart uses, which differs from offset.seconds when the place's mean time
  // is taken.
  line += ", " + UtcText(used.seconds);
  if (offset.daylight) line += ", " + std::string(kSummerTimeWords);
  return line;
}

std::string SkippedTimeText(const astrocore::ChartInput& typed, const LocalMoment& moment,
                            std::string_view zone, const zones::LocalTimeReading& reading) {
  // Each clock time is the change instant plus the offset before or after it, so a change from
  // +7200 to +10800 shows a clock hour apart.
  return TypedDateText(typed) + " " + ClockText(moment.second) + " never happened in " +
         std::string(zone) + ": the clocks went from " +
         ClockText(reading.changeAt + reading.first.seconds) + " to " +
         ClockText(reading.changeAt + reading.second.seconds) + " (" +
         UtcText(reading.first.seconds) + " to " + UtcText(reading.second.seconds) + ")";
}

std::string RepeatedTimeText(const astrocore::ChartInput& typed, const LocalMoment& moment,
                             std::string_view zone, const zones::LocalTimeReading& reading) {
  // The chart always takes the first reading, as DecideZone does; the second is only offered as an
  // option.
  std::string text = TypedDateText(typed) + " " + ClockText(moment.second) + " happened twice in " +
                     std::string(zone) + " (the clocks went back from " +
                     ClockText(reading.changeAt + reading.first.seconds) + " to " +
                     ClockText(reading.changeAt + reading.second.seconds) +
                     "): the chart takes the first, " + OffsetWithName(reading.first);
  const std::string option = UtcOffsetOption(reading.second.seconds);
  // When the second offset is no whole hundredth of an hour there is no option to type, and the
  // note ends after the first.
  if (!option.empty())
    text += "; " + option + " gives the second, " + OffsetWithName(reading.second);
  return text;
}

// The note for a run without a zone option whose zone differs from the legal time of the
// nearest atlas place; empty when they agree or nothing can be said.
std::string DefaultZoneNote(const ZoneRequest& request, const astrocore::ChartInput& typed) {
  // Any failure below returns no note, so the program's own zone stands without a word.
  const atlas::Atlas atlas = atlas::LoadAtlas();
  const std::optional<atlas::Place> nearest = NearestAtlasPlace(atlas, typed);
  if (!nearest) return {};  // no atlas, or no place on the globe: the run goes on as ever
  const LocalMoment moment = TypedMoment(typed);
  if (moment.held) return {};  // a date far beyond any zone's history says nothing
  const zones::LocalTimeReading reading =
      zones::ReadLocalTime(nearest->zone, moment.day, moment.second);
  if (reading.status != zones::ZoneStatus::kOk) return {};
  const std::string when = TypedDateText(typed) + " " + ClockText(moment.second);
  // Without a zone option a skipped time is only a warning here, not a failure.
  if (reading.kind == zones::LocalTimeKind::kSkipped) {
    return "at this place " + SkippedTimeText(typed, moment, nearest->zone, reading) +
           "; check the time";
  }
  const ChartOffset legal = ChartOffsetOf(reading.first, typed.placeLongitude);
  // A default zone difference of -2 hours is +7200 seconds east; a legal +10800 in summer then
  // differs and yields the note.
  const double usedSeconds = -request.defaultZoneDifference * kSecondsPerHour;
  // A default that is not a finite number says nothing; offsets are compared by the whole second.
  if (!std::isfinite(usedSeconds) || WholeSeconds(legal.seconds) == WholeSeconds(usedSeconds)) {
    return {};
  }
  std::string legalText =
      legal.placeMeanTime
          ? "the place's mean time, " + UtcText(legal.seconds) + " (" + nearest->zone +
                " had no standard time yet)"
          : UtcText(legal.seconds) + " (" + nearest->zone +
                (IsNamedAbbreviation(reading.first.abbreviation) ? ", " + reading.first.abbreviation
                                                                 : std::string()) +
                ")";
  std::string note = "on " + when + " the legal time at this place was " + legalText + ", not " +
                     std::string(request.defaultWords.before) + UtcText(usedSeconds) +
                     std::string(request.defaultWords.after) + "; --tz=auto";
  // For the place's mean time only --tz=auto is suggested.
  const std::string option = legal.placeMeanTime ? std::string() : UtcOffsetOption(legal.seconds);
  if (!option.empty()) note += " or " + option;
  return note + " gives the legal time";
}

}  // namespace

ChartOffset ChartOffsetOf(const zones::ZoneOffset& offset, double placeLongitude) {
  ChartOffset used;
  if (offset.localMeanTime) {
    // The place's own mean time, in the charts' own arithmetic: longitude / 15 hours.
    used.placeMeanTime = true;
    // Longitude in dot notation, west positive: -26.06 (26°06′ east) becomes -26.1 degrees, a zone
    // difference of -1.74 hours and 6264 seconds east.
    const double degreesWest = astrocore::DotMinutesToDecimal(placeLongitude);
    used.zoneDifference = degreesWest / 15;
    used.seconds = -degreesWest * kMeanTimeSecondsPerDegree;
    return used;
  }
  used.seconds = offset.seconds;
  // +7200 seconds east gives -2, the hours added to local time to reach universal time.
  used.zoneDifference = -offset.seconds / kSecondsPerHour;
  return used;
}

std::string UtcOffsetOptionValue(double secondsEast) {
  // Not a number and the infinities yield no value.
  if (!std::isfinite(secondsEast)) return {};
  const std::int64_t seconds = WholeSeconds(secondsEast);
  // The remainder is 0 only for a whole multiple of 36, whichever the sign, since C++ keeps the
  // dividend's sign in %.
  if (seconds % kSecondsPerHundredthHour != 0) return {};
  // The magnitude is taken first so that the fraction below is never negative.
  const std::int64_t hundredths = (seconds < 0 ? -seconds : seconds) / kSecondsPerHundredthHour;
  std::string text(1, seconds < 0 ? '-' : '+');
  text += std::to_string(hundredths / 100);
  const std::int64_t fraction = hundredths % 100;
  // 20700 seconds is 575 hundredths: "+5", then ".7", then "5", giving "+5.75"; 19800 gives "+5.5"
  // because a zero second decimal is dropped; 0 gives "+0".
  if (fraction != 0) {
    text += '.';
    text += std::to_string(fraction / 10);
    if (fraction % 10 != 0) text += std::to_string(fraction % 10);
  }
  return text;
}

ChartZone DecideZone(const ZoneRequest& request, const astrocore::ChartInput& typed) {
  ChartZone result;
  // --utc-offset wins outright: no zone, line, note or failure.
  if (request.zoneDifference) {
    result.zoneDifference = *request.zoneDifference;
    return result;
  }
  // Set before any early return, so a failure or a run without a zone option keeps the program's
  // own zone.
  result.zoneDifference = request.defaultZoneDifference;
  std::string nearestText;
  if (request.zoneName == kAutoZone) {
    const atlas::Atlas atlas = atlas::LoadAtlas();
    const std::optional<atlas::Place> nearest = NearestAtlasPlace(atlas, typed);
    if (!nearest) {
      // With answersFailed the failure is left empty and the chart goes on in the default zone.
      if (!request.answersFailed) {
        result.failure = atlas.status != atlas::AtlasStatus::kOk
                             ? atlas.problem
                             : "--tz=auto finds no atlas place near coordinates off the globe";
      }
      return result;
    }
    result.zone = nearest->zone;
    nearestText = ShownPlace(*nearest);
  } else if (!request.zoneName.empty()) {
    result.zone = request.zoneName;
  } else if (request.place != nullptr) {
    result.zone = request.place->place.zone;
  } else {
    // No zone option: at most a note that the legal time differs, never a failure.
    if (!request.answersFailed) result.note = DefaultZoneNote(request, typed);
    return result;
  }

  const LocalMoment moment = TypedMoment(typed);
  const zones::LocalTimeReading reading =
      zones::ReadLocalTime(result.zone, moment.day, moment.second);
  // The options were checked earlier, so this mostly catches a zone the database cannot read at
  // this moment.
  if (reading.status != zones::ZoneStatus::kOk) {
    result.failure = "the time-zone database has no zone " + result.zone;
    return result;
  }
  // A moment held at the end of the range is not the typed one: its clock changes are no
  // concern of the chart.
  const bool sayChanges = !request.answersFailed && !moment.held;
  // A skipped time ends the run; a repeated one is only noted, and only when the chart is
  // described.
  if (sayChanges && reading.kind == zones::LocalTimeKind::kSkipped) {
    result.failure = SkippedTimeText(typed, moment, result.zone, reading);
  } else if (sayChanges && request.described && reading.kind == zones::LocalTimeKind::kRepeated) {
    result.note = RepeatedTimeText(typed, moment, result.zone, reading);
  }
  // The first reading is taken in every case, for a repeated time the earlier offset.
  const ChartOffset used = ChartOffsetOf(reading.first, typed.placeLongitude);
  result.zoneDifference = used.zoneDifference;
  result.offsetSeconds = used.seconds;
  if (request.described) result.line = ZoneLine(result.zone, nearestText, reading.first, used);
  return result;
}

}  // namespace chartplace
