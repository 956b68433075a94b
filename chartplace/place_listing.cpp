// The --find-place listing: one aligned row per place under a heading.
#include "chartplace/place_listing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "atlas/atlas.h"
#include "chartplace/place_option.h"
#include "textcore/charset.h"
#include "textcore/escaped_bytes.h"
#include "zones/zone_offsets.h"

namespace chartplace {

namespace {

constexpr std::size_t kColumnCount = 9;
constexpr std::array<std::string_view, kColumnCount> kHeadings = {
    "Name", "Region", "Country", "Latitude", "Longitude", "GG.MM", "GGG.MM", "Zone", "Today"};
constexpr std::string_view kColumnGap = "  ";

using Row = std::array<std::string, kColumnCount>;

// Columns are as wide as their widest text in characters, not bytes.
std::size_t Width(std::string_view utf8) {
  // Counts UTF-8 sequences, so "Brașov" (seven bytes) is six wide; a zero-length decode still
  // advances one byte, so the loop always ends.
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    i += std::max<std::size_t>(textcore::DecodeUtf8(utf8.substr(i)).length, 1);
    ++count;
  }
  return count;
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// "48.85341 N", "95.55551 W": decimal degrees with their hemisphere.
std::string Degrees(double value, char positive, char negative) {
  // -95.55551 with 'E' and 'W' gives "95.55551 W".
  return Fixed(std::fabs(value), 5) + " " + (value < 0 ? negative : positive);
}

std::string TodayText(const std::string& zone, std::int64_t now) {
  zones::ZoneStatus status = zones::ZoneStatus::kOk;
  const zones::ZoneOffset offset = zones::OffsetAtInstant(zone, now, status);
  // A zone that cannot be read at that instant shows "?" and the listing goes on.
  if (status != zones::ZoneStatus::kOk) return "?";
  std::string text = "UTC" + zones::UtcOffsetText(offset.seconds);
  // The same rule as for charts: an abbreviation that only repeats the offset is left out.
  if (!offset.abbreviation.empty() && offset.abbreviation.front() != '+' &&
      offset.abbreviation.front() != '-') {
    text += " (" + offset.abbreviation + ")";
  }
  return text;
}

Row RowOf(const atlas::Place& place, std::int64_t now) {
  return {place.name,
          place.region,
          place.country,
          Degrees(place.latitude, 'N', 'S'),
          Degrees(place.longitude, 'E', 'W'),
          Fixed(PlaceLatitudeOf(place.latitude), 4),
          Fixed(PlaceLongitudeOf(place.longitude), 4),
          place.zone,
          TodayText(place.zone, now)};
}

void WriteRow(std::FILE* out, const Row& row, const std::array<std::size_t, kColumnCount>& widths) {
  std::string line;
  for (std::size_t c = 0; c < kColumnCount; ++c) {
    line += row[c];
    if (c + 1 == kColumnCount) break;
    // The widths were taken over these same rows, so the padding never goes negative; the last
    // column gets neither padding nor gap.
    line.append(widths[c] - Width(row[c]), ' ');
    line += kColumnGap;
  }
  // An atlas line holds no control bytes unless the file was tampered with: keep the
  // terminal safe all the same.
  line = textcore::EscapeBytes(line, textcore::KeptBytes::kAllButControls);
  std::fprintf(out, "%s\n", line.c_str());
}

void WriteLine(std::FILE* file, std::string_view program, const std::string& text) {
  if (file == nullptr) return;
  const std::string line = textcore::EscapeBytes(text, textcore::KeptBytes::kAllButControls);
  std::fprintf(file, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), line.c_str());
  std::fflush(file);
}

// The heading, a row per place (at most kMaxListedPlaces) and the notes under them.
void WriteListing(std::FILE* out, const std::vector<atlas::Place>& places, bool byBeginning,
                  std::int64_t now) {
  const std::size_t shown = std::min(places.size(), kMaxListedPlaces);
  std::vector<Row> rows;
  // The heading is a row too, so its width counts.
  rows.push_back({});
  std::copy(kHeadings.begin(), kHeadings.end(), rows.front().begin());
  for (std::size_t i = 0; i < shown; ++i) rows.push_back(RowOf(places[i], now));
  std::array<std::size_t, kColumnCount> widths{};
  for (const Row& row : rows) {
    for (std::size_t c = 0; c < kColumnCount; ++c) widths[c] = std::max(widths[c], Width(row[c]));
  }
  for (const Row& row : rows) WriteRow(out, row, widths);
  if (places.size() > shown) {
    // A prefix search asks for one place more than is shown, so it can tell only that there are
    // more, not how many.
    if (byBeginning) {
      std::fprintf(out, "... and more: type more of the name\n");
    } else {
      std::fprintf(out, "... and %zu more\n", places.size() - shown);
    }
  }
  std::fprintf(out,
               "GG.MM and GGG.MM are the coordinates as the charts take them (degrees.minutes, "
               "south and east negative).\n");
  // The hint to pick one is written only when there is more than one place.
  if (places.size() > 1) {
    std::fprintf(out, "--place=\"NAME, COUNTRY\" or --place=\"NAME, REGION\" picks one of them.\n");
  }
  std::fflush(out);
}

}  // namespace

int ListPlaces(std::FILE* out, std::FILE* err, std::string_view program, std::string_view query,
               std::int64_t now) {
  const atlas::Atlas atlas = atlas::LoadAtlas();
  if (atlas.status != atlas::AtlasStatus::kOk) {
    WriteLine(err, program, atlas.problem);
    return 1;
  }
  atlas::PlaceSearch found = atlas::FindPlaces(atlas, query);
  bool byBeginning = false;
  // The prefix search runs only when the exact search worked and found nothing.
  if (found.status == atlas::AtlasStatus::kOk && found.places.empty()) {
    found = atlas::FindPlacesStartingWith(atlas, query, kMaxListedPlaces + 1);
    byBeginning = true;
  }
  if (found.status != atlas::AtlasStatus::kOk) {
    WriteLine(err, program, found.problem);
    return 1;
  }
  // Still nothing: the error names the query together with the closest names in the atlas.
  if (found.places.empty()) {
    WriteLine(err, program,
              "no place named '" + std::string(query) + "' in the atlas" +
                  ClosestNamesText(atlas, query));
    return 1;
  }

  // With no output file nothing is listed, yet the run still succeeds.
  if (out != nullptr) WriteListing(out, found.places, byBeginning, now);
  return 0;
}

}  // namespace chartplace
