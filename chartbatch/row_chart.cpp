// Reading a row into the chart's input, deciding its zone and making its chart; see
// row_chart.h.
#include "chartbatch/row_chart.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "astrocore/angles.h"
#include "chartbatch/row_values.h"
#include "chartplace/chart_zone.h"
#include "chartquestions/chart_questions.h"
#include "cmdline/zone_option.h"

namespace chartbatch {

namespace {

// These bounds serve both as the range check and as the numbers in the message, as in "from -90 to
// 90".
constexpr double kMaxLatitude = 90;
constexpr double kMaxLongitude = 180;

std::string Quoted(std::string_view value) {
  std::string quoted(1, '\'');
  quoted += value;
  quoted += '\'';
  return quoted;
}

// The field of a column, blanks trimmed; empty for a column the table lacks.
std::string_view FieldOf(const std::vector<std::string>& fields, int column) {
  // A missing column reads the same as an empty field, and the index is valid only because
  // MakeRowChart first checks that the row has as many fields as the header.
  return column == kNoColumn ? std::string_view() : TrimBlanks(fields[column]);
}

// The first fault the dialogue would find in the date, in the order it asks.
std::optional<console::AnswerFault> DateFault(const RowDate& date) {
  // The date's parts are passed to the dialogue's checks as doubles.
  const double day = date.day;
  const double month = date.month;
  const double year = date.year;
  if (auto fault = chartquestions::DayFault(day)) return fault;
  if (auto fault = chartquestions::MonthFault(month)) return fault;
  if (auto fault = chartquestions::YearFault(year)) return fault;
  // The day is checked against its month and year only after each of the three has passed its own
  // range check.
  return chartquestions::DayOfMonthFault(day, month, year);
}

// Each failure sets `problem` and returns false, and `input` is written only when the date passes
// every check.
bool ReadDate(std::string_view text, astrocore::ChartInput& input, std::string& problem) {
  RowDate date;
  if (text.empty()) {
    problem = "no date";
  } else if (!ParseRowDate(text, date)) {
    problem = "the date " + Quoted(text) + " is not YYYY-MM-DD";
  } else if (const auto fault = DateFault(date)) {
    problem = "the date " + Quoted(text) + " is out of range (" + fault->range + ")";
  } else {
    input.day = date.day;
    input.month = date.month;
    input.year = date.year;
    return true;
  }
  return false;
}

bool ReadTime(std::string_view text, astrocore::ChartInput& input, std::string& problem) {
  RowTime time;
  if (text.empty()) {
    problem = "no time";
    return false;
  }
  if (!ParseRowTime(text, time)) {
    problem = "the time " + Quoted(text) + " is not HH:MM or HH:MM:SS from 00:00 to 23:59:59";
    return false;
  }
  input.localTime = DotTimeOf(time);
  return true;
}

// `most` both bounds the value and appears in the message, and fabs lets the bound itself through,
// so a longitude of 180 is accepted. `what` is compared with kLatitudeColumn to choose the sign
// wording, so callers pass the column names themselves. For example, longitude "200" gives "the
// longitude '200' is not decimal degrees from -180 to 180 (east positive)".
bool ReadDegrees(std::string_view text, std::string_view what, double most, double& degrees,
                 std::string& problem) {
  if (text.empty()) {
    problem = "no " + std::string(what);
  } else if (!ParseDecimal(text, degrees) || std::fabs(degrees) > most) {
    problem = "the " + std::string(what) + " " + Quoted(text) + " is not decimal degrees from " +
              std::to_string(static_cast<int>(-most)) + " to " +
              std::to_string(static_cast<int>(most)) +
              (what == kLatitudeColumn ? " (north positive)" : " (east positive)");
  } else {
    return true;
  }
  return false;
}

// The place's coordinates in the chart's input, from the row's coordinates or the atlas; the
// place's zone in `placeZone` when it came from the atlas.
bool ReadPlace(const RowSources& sources, PlaceMemory& memory,
               const std::vector<std::string>& fields, astrocore::ChartInput& input, RowChart& row,
               std::string_view& placeZone) {
  const BatchColumns& c = sources.columns;
  const std::string_view name = FieldOf(fields, c.place);
  const std::string_view longitude = FieldOf(fields, c.longitude);
  const std::string_view latitude = FieldOf(fields, c.latitude);
  // Either coordinate alone counts as coordinates, so a row that has only a longitude fails in
  // ReadDegrees with "no latitude".
  const bool coordinates = !longitude.empty() || !latitude.empty();
  if (!name.empty()) {
    if (coordinates) {
      row.problem = "both a place and coordinates: leave one of them empty";
      return false;
    }
    // The place is copied out of the worker's memory right away, because the next lookup may clear
    // that memory.
    const NamedPlace& named = LookUpNamedPlace(sources.atlas, memory, name);
    if (!named.found) {
      row.problem = named.problem;
      return false;
    }
    input.placeLongitude = named.chosen.placeLongitude;
    input.placeLatitude = named.chosen.placeLatitude;
    row.facts.placeName = named.chosen.place.name;
    placeZone = named.chosen.place.zone;
    return true;
  }
  // With no place column, empty coordinates fall through to ReadDegrees and give "no longitude".
  if (!coordinates && c.place != kNoColumn) {
    row.problem = "neither a place nor longitude and latitude";
    return false;
  }
  double east = 0;
  double north = 0;
  // The longitude is read first, so when both are wrong the row reports the longitude.
  if (!ReadDegrees(longitude, kLongitudeColumn, kMaxLongitude, east, row.problem) ||
      !ReadDegrees(latitude, kLatitudeColumn, kMaxLatitude, north, row.problem)) {
    return false;
  }
  input.placeLongitude = chartplace::PlaceLongitudeOf(east);
  input.placeLatitude = chartplace::PlaceLatitudeOf(north);
  return true;
}

// The zone name a row's chart follows: tz, else the named place's, else that of the atlas
// place nearest to the typed coordinates (as --tz=auto finds it); empty with `problem` set
// when there is none.
std::string_view ZoneNameOf(const RowSources& sources, std::string_view tz,
                            std::string_view placeZone, const astrocore::ChartInput& input,
                            std::string& problem) {
  // A tz of "auto" counts as no tz. A tz given outright wins over a named place's zone.
  if (!tz.empty() && tz != chartplace::kAutoZone) return tz;
  if (!placeZone.empty()) return placeZone;
  const atlas::PlaceGrid& grid = sources.atlas.grid;
  // This point is reached only for a row with coordinates and no tz, so only such rows fail when
  // the grid is unusable.
  if (grid.status != atlas::AtlasStatus::kOk) {
    problem = grid.problem;
    return {};
  }
  const atlas::Place* nearest =
      atlas::NearestGridPlace(grid, astrocore::DotMinutesToDecimal(input.placeLatitude),
                              -astrocore::DotMinutesToDecimal(input.placeLongitude));
  if (nearest == nullptr) {
    problem = "no atlas place near the coordinates";
    return {};
  }
  return nearest->zone;
}

bool ReadZone(const RowSources& sources, const std::vector<std::string>& fields,
              std::string_view placeZone, astrocore::ChartInput& input, RowChart& row) {
  const std::string_view tz = FieldOf(fields, sources.columns.tz);
  const std::string_view offset = FieldOf(fields, sources.columns.utcOffset);
  if (!tz.empty() && !offset.empty()) {
    row.problem = "both tz and utc_offset: leave one of them empty";
    return false;
  }
  // An offset skips the zone database and the place's zone altogether; the message gives its range
  // as -14 to 14 hours.
  if (!offset.empty()) {
    double hoursEast = 0;
    if (!cmdline::ParseUtcOffset(offset, hoursEast)) {
      row.problem = "the utc_offset " + Quoted(offset) + " is not hours east from -14 to 14";
      return false;
    }
    input.zoneDifference = cmdline::ZoneDifferenceFromHoursEast(hoursEast);
    return true;
  }
  // An empty zone means ZoneNameOf has already set the row's problem.
  const std::string_view zone = ZoneNameOf(sources, tz, placeZone, input, row.problem);
  if (zone.empty()) return false;
  // The zone as a single run with --tz decides it: the legal offset at the typed date and
  // time, the place's own mean time before standard time, the first of a doubled hour.
  const chartplace::ChartZone decided =
      chartplace::DecideZone({.zoneName = zone, .described = false}, input);
  if (!decided.failure.empty()) {
    row.problem = decided.failure;
    return false;
  }
  input.zoneDifference = decided.zoneDifference;
  row.facts.zoneName = zone;
  return true;
}

}  // namespace

// The problem and facts are reset first, so a row reused for another row carries nothing over.
// row.chart is not reset, so only an empty problem means the chart belongs to these fields.
void MakeRowChart(const RowSources& sources, PlaceMemory& memory,
                  const std::vector<std::string>& fields, RowChart& row) {
  row.problem.clear();
  row.facts.source = sources.source;
  row.facts.placeName.clear();
  row.facts.zoneName.clear();
  const BatchColumns& c = sources.columns;
  // The field count is checked before any field is read, because the column numbers index
  // `fields`. For example, three fields against a five-column header gives "3 fields where the
  // header has 5", and a single field reads "1 field".
  if (fields.size() != c.names.size()) {
    row.problem = std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                  " where the header has " + std::to_string(c.names.size());
    return;
  }
  astrocore::ChartInput input;
  std::string_view placeZone;
  // The zone is read last because it needs the place's coordinates to find the nearest atlas
  // place, and the date and time for the legal offset. The first read that fails stops the rest
  // and leaves its problem.
  if (!ReadDate(FieldOf(fields, c.date), input, row.problem) ||
      !ReadTime(FieldOf(fields, c.time), input, row.problem) ||
      !ReadPlace(sources, memory, fields, input, row, placeZone) ||
      !ReadZone(sources, fields, placeZone, input, row)) {
    return;
  }
  astrocore::ChartResult made =
      astrocore::ComputeChosenChart(input, sources.source, sources.houseAndZodiac);
  // When the chart cannot be made, the row takes the chart library's message as its problem.
  if (!astrocore::IsMade(made)) {
    row.problem = std::move(made.message);
    return;
  }
  row.chart = made.chart;
}

}  // namespace chartbatch
