// Finding the columns of a batch's table by their names; see batch_header.h.
#include "chartbatch/batch_header.h"

#include <algorithm>
#include <array>

namespace chartbatch {

namespace {

// A spreadsheet may begin its file with the byte order mark of UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Only A to Z are lowered, so bytes outside ASCII (such as UTF-8 letters) must match exactly, and
// the result does not depend on the locale.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names match when they are equal ignoring ASCII case: "Date", "DATE" and "date" are the same
// column. The size is compared first.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

// The pointer to member lets the single loop in ReadHeader store a position in whichever
// BatchColumns field the name belongs to.
struct KnownColumn {
  std::string_view name;
  int BatchColumns::*kept;
};

constexpr std::array<KnownColumn, 7> kKnownColumns = {{
    {kDateColumn, &BatchColumns::date},
    {kTimeColumn, &BatchColumns::time},
    {kLongitudeColumn, &BatchColumns::longitude},
    {kLatitudeColumn, &BatchColumns::latitude},
    {kPlaceColumn, &BatchColumns::place},
    {kTzColumn, &BatchColumns::tz},
    {kUtcOffsetColumn, &BatchColumns::utcOffset},
}};

// The columns that must be there: empty when they are, else why the header cannot make charts.
std::string MissingColumns(const BatchColumns& c) {
  // Example: a header with only date, time and place needs nothing more. With date, time, place
  // and longitude, latitude is missing. Without place, both coordinates are required.
  std::vector<std::string_view> missing;
  if (c.date == kNoColumn) missing.push_back(kDateColumn);
  if (c.time == kNoColumn) missing.push_back(kTimeColumn);
  // A place alone will do; one coordinate without the other will not.
  if (c.place == kNoColumn || c.longitude != kNoColumn || c.latitude != kNoColumn) {
    if (c.longitude == kNoColumn) missing.push_back(kLongitudeColumn);
    if (c.latitude == kNoColumn) missing.push_back(kLatitudeColumn);
  }
  if (missing.empty()) return {};
  std::string list;
  for (const std::string_view name : missing) {
    list += (list.empty() ? "" : ", ") + std::string(name);
  }
  // One missing name reads "has no column time (...)"; two read "has no columns date, time (...)".
  return std::string("has no ") + (missing.size() == 1 ? "column " : "columns ") + list +
         " (a batch needs date, time, and longitude with latitude or place)";
}

}  // namespace

// Only spaces and tabs are trimmed; a field made only of them becomes empty.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Reading stops at the first empty or repeated name. Otherwise every name is kept in c.names,
// without its mark and trimmed, at its position. Names that are not known go to `passed` in header
// order. Known names set their field to the 0-based column.
HeaderReading ReadHeader(const std::vector<std::string>& given) {
  HeaderReading reading;
  BatchColumns& c = reading.columns;
  for (std::size_t i = 0; i < given.size(); ++i) {
    std::string_view name = given[i];
    // The byte order mark can only come before the first field of the file.
    if (i == 0 && name.starts_with(kByteOrderMark)) name.remove_prefix(kByteOrderMark.size());
    name = TrimBlanks(name);
    const int column = static_cast<int>(i);
    if (name.empty()) {
      reading.problem = "has no name for column " + std::to_string(i + 1);
      return reading;
    }
    // Repeats are caught regardless of case, with 1-based columns: headers "Date,time,DATE" give
    // "names two columns 'DATE' (columns 1 and 3)".
    for (std::size_t earlier = 0; earlier < c.names.size(); ++earlier) {
      if (!SameName(c.names[earlier], name)) continue;
      reading.problem = "names two columns '" + std::string(name) + "' (columns " +
                        std::to_string(earlier + 1) + " and " + std::to_string(i + 1) + ")";
      return reading;
    }
    c.names.emplace_back(name);
    const auto known = std::find_if(kKnownColumns.begin(), kKnownColumns.end(),
                                    [&](const KnownColumn& k) { return SameName(k.name, name); });
    if (known == kKnownColumns.end()) {
      c.passed.push_back(column);
    } else {
      // Since repeats were already refused, each known field is set at most once.
      c.*known->kept = column;
    }
  }
  // Empty when date, time and a usable place or coordinate pair are all there.
  reading.problem = MissingColumns(c);
  return reading;
}

// A plain split on commas with no quoting: "a,,b" gives three names with an empty middle one, and
// an empty text gives one empty name, which ReadHeader refuses.
std::vector<std::string> SplitHeaderText(std::string_view text) {
  std::vector<std::string> names;
  for (;;) {
    const std::size_t comma = text.find(',');
    names.emplace_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return names;
    text.remove_prefix(comma + 1);
  }
}

// True for a data row that repeats the header, for example from joined files. It needs the same
// field count and each field, trimmed and without a leading mark, matching the kept name
// regardless of case.
bool RepeatsHeader(const BatchColumns& columns, const std::vector<std::string>& fields) {
  if (fields.size() != columns.names.size()) return false;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::string_view field = fields[i];
    if (i == 0 && field.starts_with(kByteOrderMark)) field.remove_prefix(kByteOrderMark.size());
    if (!SameName(TrimBlanks(field), columns.names[i])) return false;
  }
  return true;
}

}  // namespace chartbatch
