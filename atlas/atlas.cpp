// Reading the atlas file and looking places up in it; see atlas.h.
#include "atlas/atlas.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>

#include "atlas/name_fold.h"

namespace atlas {

namespace {

// Columns of a row, tab-separated.
enum Column : std::size_t {
  kName,
  kPlainName,
  kKeys,  // folded names, '|' between them, the place's own first
  kCountry,
  kRegion,
  kLatitude,
  kLongitude,
  kPopulation,
  kZone,
  kColumnCount,
};
constexpr char kKeySeparator = '|';
// No atlas is anywhere near this; a larger file is not one.
constexpr off_t kMaxAtlasBytes = 64 * 1024 * 1024;
// Names longer than this are compared only by their beginning when looking for close ones.
constexpr std::size_t kMaxComparedLength = 64;

struct Row {
  std::array<std::string_view, kColumnCount> field;
  double latitude = 0;
  double longitude = 0;
  std::int64_t population = 0;
};

bool ParseDouble(std::string_view text, double& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

bool ParseRow(std::string_view line, Row& row) {
  std::size_t column = 0;
  while (column < kColumnCount) {
    const std::size_t tab = line.find('\t');
    row.field[column++] = line.substr(0, tab);
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  if (column != kColumnCount || row.field[kZone].size() != line.size()) return false;
  if (row.field[kName].empty() || row.field[kKeys].empty() || row.field[kZone].empty()) {
    return false;
  }
  const std::string_view pop = row.field[kPopulation];
  const auto [end, ec] = std::from_chars(pop.data(), pop.data() + pop.size(), row.population);
  return ParseDouble(row.field[kLatitude], row.latitude) && std::fabs(row.latitude) <= 90 &&
         ParseDouble(row.field[kLongitude], row.longitude) && std::fabs(row.longitude) <= 180 &&
         ec == std::errc() && end == pop.data() + pop.size() && row.population >= 0;
}

Place PlaceOf(const Row& row) {
  Place place;
  place.name = row.field[kName];
  place.plainName = row.field[kPlainName].empty() ? row.field[kName] : row.field[kPlainName];
  place.country = row.field[kCountry];
  place.region = row.field[kRegion];
  place.latitude = row.latitude;
  place.longitude = row.longitude;
  place.population = row.population;
  place.zone = row.field[kZone];
  return place;
}

// Calls `visit(row)` for every row in file order until it returns false; false with
// `problem` set when a row is malformed.
template <typename Visit>
bool ForEachRow(const Atlas& atlas, std::string& problem, Visit visit) {
  std::string_view text = atlas.text;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    Row row;
    if (!ParseRow(line, row)) {
      problem = "the atlas " + atlas.path + " is damaged (line " + std::to_string(lineNumber) + ")";
      return false;
    }
    if (!visit(row)) break;
  }
  return true;
}

bool HasKey(std::string_view keys, std::string_view folded) {
  while (true) {
    const std::size_t bar = keys.find(kKeySeparator);
    if (keys.substr(0, bar) == folded) return true;
    if (bar == std::string_view::npos) return false;
    keys.remove_prefix(bar + 1);
  }
}

bool HasKeyStartingWith(std::string_view keys, std::string_view folded) {
  while (true) {
    const std::size_t bar = keys.find(kKeySeparator);
    if (keys.substr(0, bar).starts_with(folded)) return true;
    if (bar == std::string_view::npos) return false;
    keys.remove_prefix(bar + 1);
  }
}

// A query split into the folded name and the folded qualifier after its last comma.
struct Query {
  std::string name;
  std::string qualifier;
};

Query SplitQuery(std::string_view text) {
  const std::size_t comma = text.rfind(',');
  if (comma == std::string_view::npos) return {FoldName(text), {}};
  return {FoldName(text.substr(0, comma)), FoldName(text.substr(comma + 1))};
}

bool QualifierFits(const Row& row, const std::string& qualifier) {
  return qualifier.empty() || FoldName(row.field[kCountry]) == qualifier ||
         FoldName(row.field[kRegion]) == qualifier;
}

PlaceSearch Unusable(const Atlas& atlas) {
  PlaceSearch search;
  search.status = atlas.status;
  search.problem = atlas.problem;
  return search;
}

// The line of the text around a position.
std::string_view LineAround(std::string_view text, std::size_t at, std::size_t& lineStart) {
  const std::size_t before = text.rfind('\n', at);
  lineStart = before == std::string_view::npos ? 0 : before + 1;
  const std::size_t end = text.find('\n', at);
  return text.substr(lineStart, end == std::string_view::npos ? end : end - lineStart);
}

// Where the keys column of a row line begins and ends; false for a comment.
bool KeysColumn(std::string_view line, std::size_t& begin, std::size_t& end) {
  if (line.empty() || line.front() == '#') return false;
  const std::size_t first = line.find('\t');
  const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
  if (second == std::string_view::npos) return false;
  begin = second + 1;
  end = line.find('\t', begin);
  if (end == std::string_view::npos) end = line.size();
  return true;
}

std::string DamagedLine(const Atlas& atlas, std::size_t lineStart) {
  const auto number = std::count(atlas.text.begin(),
                                 atlas.text.begin() + static_cast<std::ptrdiff_t>(lineStart), '\n');
  return "the atlas " + atlas.path + " is damaged (line " + std::to_string(number + 1) + ")";
}

// Rows are found by searching the whole text for the folded name, far quicker than reading
// every row; a row counts when one of its keys is the name (or begins with it).
PlaceSearch Search(const Atlas& atlas, const Query& query, bool prefix, std::size_t limit) {
  if (atlas.status != AtlasStatus::kOk) return Unusable(atlas);
  PlaceSearch search;
  if (query.name.empty()) return search;
  const std::string_view text = atlas.text;
  std::size_t from = 0;
  while (search.places.size() < limit && from < text.size()) {
    // memmem is many times quicker than a character-by-character find over megabytes.
    const void* found =
        memmem(text.data() + from, text.size() - from, query.name.data(), query.name.size());
    if (found == nullptr) break;
    const auto hit = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    std::size_t lineStart = 0;
    const std::string_view line = LineAround(text, hit, lineStart);
    from = lineStart + line.size() + 1;  // one place per row
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!KeysColumn(line, begin, end)) continue;
    // The hit only names a row to look at; its keys decide.
    const std::string_view keys = line.substr(begin, end - begin);
    if (!(prefix ? HasKeyStartingWith(keys, query.name) : HasKey(keys, query.name))) continue;
    Row row;
    if (!ParseRow(line, row)) {
      search.status = AtlasStatus::kDamaged;
      search.problem = DamagedLine(atlas, lineStart);
      search.places.clear();
      return search;
    }
    if (QualifierFits(row, query.qualifier)) search.places.push_back(PlaceOf(row));
  }
  return search;
}

// The edit distance of two names (their first kMaxComparedLength bytes), or any value above
// `limit` as soon as it is sure to exceed it: a row of the table never has a smaller minimum
// than the row before.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit) {
  a = a.substr(0, kMaxComparedLength);
  b = b.substr(0, kMaxComparedLength);
  std::array<std::size_t, kMaxComparedLength + 1> rowA{};
  std::array<std::size_t, kMaxComparedLength + 1> rowB{};
  std::size_t* previous = rowA.data();
  std::size_t* current = rowB.data();
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    std::size_t rowMinimum = current[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
      rowMinimum = std::min(rowMinimum, current[j]);
    }
    if (rowMinimum > limit) return rowMinimum;
    std::swap(previous, current);
  }
  return previous[b.size()];
}

std::string ExecutableFolder() {
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  const std::string exe(path.data(), static_cast<std::size_t>(length));
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Atlas Failed(Atlas atlas, AtlasStatus status, const std::string& why) {
  atlas.status = status;
  atlas.problem = why;
  atlas.text.clear();
  return atlas;
}

}  // namespace

std::string AtlasPath() {
  if (const char* given = std::getenv("ASTROGRAMA_ATLAS"); given != nullptr && *given != '\0') {
    return given;
  }
  const std::string beside =
      ExecutableFolder() + "/../share/astrograma/" + std::string(kAtlasFileName);
  if (IsRegularFile(beside)) return beside;
  return std::string(ASTRO_ATLAS_INSTALL_FOLDER) + "/" + std::string(kAtlasFileName);
}

Atlas LoadAtlas(const std::string& path) {
  Atlas atlas;
  atlas.path = path.empty() ? AtlasPath() : path;
  // Opened without waiting, so that a FIFO or a device under the atlas's name cannot hang.
  const int fd = open(atlas.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return Failed(atlas, AtlasStatus::kMissing, "no atlas at " + atlas.path);
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxAtlasBytes) {
    close(fd);
    return Failed(atlas, AtlasStatus::kDamaged,
                  "the atlas " + atlas.path + " is not an atlas file");
  }
  atlas.text.resize(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  while (got < atlas.text.size()) {
    const ssize_t n = read(fd, atlas.text.data() + got, atlas.text.size() - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  atlas.text.resize(got);
  const std::string_view text = atlas.text;
  if (!text.starts_with(kAtlasHeader) ||
      (text.size() > kAtlasHeader.size() && text[kAtlasHeader.size()] != '\n')) {
    return Failed(atlas, AtlasStatus::kDamaged,
                  "the atlas " + atlas.path + " is not an atlas file");
  }
  atlas.status = AtlasStatus::kOk;
  return atlas;
}

PlaceSearch FindPlaces(const Atlas& atlas, std::string_view query) {
  return Search(atlas, SplitQuery(query), false, SIZE_MAX);
}

PlaceSearch FindPlacesStartingWith(const Atlas& atlas, std::string_view query, std::size_t limit) {
  const Query q = SplitQuery(query);
  PlaceSearch exact = Search(atlas, q, false, limit);
  if (exact.status != AtlasStatus::kOk || !exact.places.empty()) return exact;
  return Search(atlas, q, true, limit);
}

std::vector<std::string> ClosestNames(const Atlas& atlas, std::string_view query,
                                      std::size_t count) {
  struct Candidate {
    std::size_t distance;
    std::string name;
  };
  std::vector<Candidate> best;
  const std::string folded = SplitQuery(query).name;
  if (atlas.status != AtlasStatus::kOk || folded.empty() || count == 0) return {};
  const std::size_t queryLength = std::min(folded.size(), kMaxComparedLength);
  // Only the name columns and the first key of each line are looked at, so that the whole
  // atlas is passed over quickly; a damaged line is passed over too.
  std::string_view text = atlas.text;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    std::size_t keysBegin = 0;
    std::size_t keysEnd = 0;
    if (!KeysColumn(line, keysBegin, keysEnd)) continue;
    const std::string_view keys = line.substr(keysBegin, keysEnd - keysBegin);
    const std::string_view key = keys.substr(0, keys.find(kKeySeparator));
    // Names differ by at least their difference in length: one that cannot come closer than
    // the farthest kept is not compared at all.
    const std::size_t keyLength = std::min(key.size(), kMaxComparedLength);
    const std::size_t lengthGap =
        keyLength > queryLength ? keyLength - queryLength : queryLength - keyLength;
    const bool full = best.size() == count;
    if (full && lengthGap >= best.back().distance) continue;
    // Only a name closer than the farthest kept can take its place.
    const std::size_t distance =
        EditDistance(folded, key, full ? best.back().distance - 1 : kMaxComparedLength);
    if (full && distance >= best.back().distance) continue;
    const std::size_t tab = line.find('\t');
    const std::string_view ownName = line.substr(0, tab);
    const std::string_view plainName = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
    const std::string_view name = plainName.empty() ? ownName : plainName;
    const bool known =
        std::any_of(best.begin(), best.end(), [&](const Candidate& c) { return c.name == name; });
    if (known) continue;
    // Rows come most populous first, so an equal distance keeps the larger place.
    const auto at = std::find_if(best.begin(), best.end(),
                                 [&](const Candidate& c) { return distance < c.distance; });
    if (static_cast<std::size_t>(at - best.begin()) < count) {
      best.insert(at, {distance, std::string(name)});
      if (best.size() > count) best.pop_back();
    }
  }
  std::vector<std::string> names;
  for (Candidate& c : best) names.push_back(std::move(c.name));
  return names;
}

double CentralAngle(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRadians = std::numbers::pi / 180;
  const double dLat = (lat2 - lat1) * kRadians;
  const double dLon = (lon2 - lon1) * kRadians;
  const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) * std::sin(dLon / 2) *
                       std::sin(dLon / 2);
  return 2 * std::asin(std::sqrt(std::min(1.0, h)));
}

PlaceSearch NearestPlace(const Atlas& atlas, double latitude, double longitude) {
  if (atlas.status != AtlasStatus::kOk) return Unusable(atlas);
  PlaceSearch search;
  std::optional<Place> nearest;
  double nearestAngle = 0;
  const bool ok = ForEachRow(atlas, search.problem, [&](const Row& row) {
    const double angle = CentralAngle(latitude, longitude, row.latitude, row.longitude);
    if (!nearest || angle < nearestAngle) {
      nearest = PlaceOf(row);
      nearestAngle = angle;
    }
    return true;
  });
  if (!ok) {
    search.status = AtlasStatus::kDamaged;
    return search;
  }
  if (nearest) search.places.push_back(*nearest);
  return search;
}

PlaceSearch AllPlaces(const Atlas& atlas) {
  if (atlas.status != AtlasStatus::kOk) return Unusable(atlas);
  PlaceSearch search;
  const bool ok = ForEachRow(atlas, search.problem, [&](const Row& row) {
    search.places.push_back(PlaceOf(row));
    return true;
  });
  if (!ok) {
    search.status = AtlasStatus::kDamaged;
    search.places.clear();
  }
  return search;
}

}  // namespace atlas
