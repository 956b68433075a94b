// The columns of a batch's table, found by the names its header gives them: the date, the
// local time, the place (coordinates or an atlas name) and the zone each chart is made from;
// every other column is passed through to its row's chart as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace chartbatch {

// The names of the columns the charts are made from (in any case, with blanks around).
inline constexpr std::string_view kDateColumn = "date";
inline constexpr std::string_view kTimeColumn = "time";
inline constexpr std::string_view kLongitudeColumn = "longitude";
inline constexpr std::string_view kLatitudeColumn = "latitude";
inline constexpr std::string_view kPlaceColumn = "place";
inline constexpr std::string_view kTzColumn = "tz";
inline constexpr std::string_view kUtcOffsetColumn = "utc_offset";

inline constexpr int kNoColumn = -1;

struct BatchColumns {
  int date = kNoColumn;
  int time = kNoColumn;
  int longitude = kNoColumn;
  int latitude = kNoColumn;
  int place = kNoColumn;
  int tz = kNoColumn;
  int utcOffset = kNoColumn;
  std::vector<std::string> names;  // every column's name as the header gives it, blanks trimmed
  std::vector<int> passed;         // the columns passed through, in the table's order
};

struct HeaderReading {
  BatchColumns columns;
  // Why the header cannot be used, to follow "the header": "has no column time (...)"; empty
  // when it can.
  std::string problem;
};

// The columns of a header row. A problem when a column has no name, when two have the same
// (in any case), or when date, time, and either longitude with latitude or place are missing.
HeaderReading ReadHeader(const std::vector<std::string>& names);

// The names of a header given as text, separated by commas: "id,date,time,place".
std::vector<std::string> SplitHeaderText(std::string_view text);

// Whether a row repeats the header's names, as the header line of a table does whose
// columns were given apart.
bool RepeatsHeader(const BatchColumns& columns, const std::vector<std::string>& fields);

// The text without the blanks (spaces and tabs) around it.
std::string_view TrimBlanks(std::string_view text);

}  // namespace chartbatch
