// Makes the suite's atlas file from the GeoNames dump of places over 500 people: every place
// of Romania and every place of the world with at least 15,000 people, with their names
// folded for matching, region, coordinates, population and IANA zone.
//   make_atlas cities500.txt > data/atlas.tsv
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/name_fold.h"

namespace {

// Places outside Romania are kept only from this many people up, since the test is population <
// 15000: a place of exactly 15,000 stays.
constexpr std::int64_t kWorldMinimumPopulation = 15000;
// Matched against the country column: these places skip the population floor and take their region
// from kRomanianCounties instead of from a seat.
constexpr std::string_view kWholeCountry = "RO";  // every populated place of it is kept

// The columns of the GeoNames dump that the atlas uses.
enum GeoNamesColumn : std::size_t {
  kGeonameId = 0,
  kName = 1,
  kAsciiName = 2,
  kAlternateNames = 3,
  kLatitude = 4,
  kLongitude = 5,
  kFeatureCode = 7,
  kCountryCode = 8,
  kAdmin1 = 10,
  kPopulation = 14,
  kTimeZone = 17,
  // The number of tab-separated fields a dump row must have; main skips any line with another
  // count.
  kGeoNamesColumns = 19,
};

// Romania's counties by their GeoNames first-order code (the dump has no region names).
const std::map<std::string, std::string> kRomanianCounties = {
    {"01", "Alba"},      {"02", "Arad"},      {"03", "Argeș"},
    {"04", "Bacău"},     {"05", "Bihor"},     {"06", "Bistrița-Năsăud"},
    {"07", "Botoșani"},  {"08", "Brăila"},    {"09", "Brașov"},
    {"10", "București"}, {"11", "Buzău"},     {"12", "Caraș-Severin"},
    {"13", "Cluj"},      {"14", "Constanța"}, {"15", "Covasna"},
    {"16", "Dâmbovița"}, {"17", "Dolj"},      {"18", "Galați"},
    {"19", "Gorj"},      {"20", "Harghita"},  {"21", "Hunedoara"},
    {"22", "Ialomița"},  {"23", "Iași"},      {"25", "Maramureș"},
    {"26", "Mehedinți"}, {"27", "Mureș"},     {"28", "Neamț"},
    {"29", "Olt"},       {"30", "Prahova"},   {"31", "Sălaj"},
    {"32", "Satu Mare"}, {"33", "Sibiu"},     {"34", "Suceava"},
    {"35", "Teleorman"}, {"36", "Timiș"},     {"37", "Tulcea"},
    {"38", "Vaslui"},    {"39", "Vâlcea"},    {"40", "Vrancea"},
    {"41", "Călărași"},  {"42", "Giurgiu"},   {"43", "Ilfov"},
};

// Countries whose first-order codes are the regions' own postal abbreviations: the states
// of the US ("TX", "NY"). Elsewhere the codes are numbers, and the region is named by its seat.
bool CodeIsRegionName(std::string_view country) {
  // For these countries main writes the first-order code itself as the region, with no lookup.
  return country == "US";
}

// One output row with the two keys it is sorted by: population descending, then id ascending.
struct Record {
  std::int64_t id = 0;
  std::int64_t population = 0;
  std::string line;  // the atlas row
};

// Yields one field more than there are tabs, so "a\t\tb" gives "a", "", "b" and an empty line
// gives one empty field. The views point into `line`, which must outlive them.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

// Empty text gives 0, and so does text holding any non-digit, a minus sign included: "-12" and
// "1.5" both give 0.
std::int64_t Number(std::string_view text) {
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Folds the name, the ASCII name and each comma-separated alternate, drops folds IsPlainFold
// rejects and later repeats of an earlier fold, and joins the rest with '|' in that order. If the
// name and ASCII name fold alike, only one key is written.
std::string Keys(const std::vector<std::string_view>& f) {
  std::vector<std::string> keys = {atlas::FoldName(f[kName]), atlas::FoldName(f[kAsciiName])};
  std::string_view alternates = f[kAlternateNames];
  while (!alternates.empty()) {
    const std::size_t comma = alternates.find(',');
    keys.push_back(atlas::FoldName(alternates.substr(0, comma)));
    // With no comma left the whole remainder is consumed, so a trailing comma ends the loop
    // without adding a key.
    alternates.remove_prefix(comma == std::string_view::npos ? alternates.size() : comma + 1);
  }
  std::string joined;
  std::vector<std::string> seen;
  for (const std::string& key : keys) {
    if (!atlas::IsPlainFold(key)) continue;
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    if (!joined.empty()) joined += '|';
    joined += key;
  }
  return joined;
}

}  // namespace

// Exits with 2 on wrong usage, 1 on an unreadable input, and 0 after writing the atlas to standard
// output.
int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: make_atlas cities500.txt > atlas.tsv\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "make_atlas: cannot read " << argv[1] << "\n";
    return 1;
  }
  // Whole fields are copied because the views from SplitTabs point into `line`, which the next
  // getline overwrites.
  std::vector<std::vector<std::string>> kept;
  // The seat of each first-order division (country + code), to name the region by.
  std::map<std::string, std::pair<std::int64_t, std::string>> seats;
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string_view> f = SplitTabs(line);
    if (f.size() != kGeoNamesColumns) continue;
    // The key "country.admin1", built again in the same form for the seat lookup in the second
    // pass.
    const std::string division = std::string(f[kCountryCode]) + "." + std::string(f[kAdmin1]);
    const std::int64_t population = Number(f[kPopulation]);
    // Seats are gathered from every well-formed row, before the time-zone and population filters,
    // so a region can be named after a seat that is itself left out. The most populous seat wins;
    // on a tie the first one seen stays, because the test is strict. The empty-name test records a
    // first seat even when its population is 0.
    if (f[kFeatureCode] == "PPLA" || f[kFeatureCode] == "PPLC") {
      auto& seat = seats[division];
      if (seat.second.empty() || population > seat.first)
        seat = {population, std::string(f[kName])};
    }
    // Rows with no time zone are dropped, Romanian ones included.
    if (f[kTimeZone].empty()) continue;
    if (f[kCountryCode] != kWholeCountry && population < kWorldMinimumPopulation) continue;
    kept.emplace_back(f.begin(), f.end());
  }
  std::vector<Record> records;
  // A second pass is needed because a division's seat is known only after the whole file has been
  // read.
  for (const std::vector<std::string>& row : kept) {
    std::vector<std::string_view> f(row.begin(), row.end());
    std::string region;
    if (f[kCountryCode] == kWholeCountry) {
      const auto county = kRomanianCounties.find(std::string(f[kAdmin1]));
      // A county code missing from the table leaves the region empty.
      if (county != kRomanianCounties.end()) region = county->second;
    } else if (CodeIsRegionName(f[kCountryCode])) {
      region = f[kAdmin1];
    } else {
      const auto seat = seats.find(std::string(f[kCountryCode]) + "." + std::string(f[kAdmin1]));
      // A division with no PPLA or PPLC row gets an empty region.
      if (seat != seats.end()) region = seat->second.second;
    }
    // The ASCII column is left empty when it equals the name.
    const std::string plain =
        f[kAsciiName] == f[kName] ? std::string() : std::string(f[kAsciiName]);
    Record r;
    r.id = Number(f[kGeonameId]);
    // Written back through to_string, so a malformed population is written as 0.
    r.population = Number(f[kPopulation]);
    // Nine tab-separated columns, in the order given by the header comment printed below.
    r.line = std::string(f[kName]) + '\t' + plain + '\t' + Keys(f) + '\t' +
             std::string(f[kCountryCode]) + '\t' + region + '\t' + std::string(f[kLatitude]) +
             '\t' + std::string(f[kLongitude]) + '\t' + std::to_string(r.population) + '\t' +
             std::string(f[kTimeZone]);
    records.push_back(std::move(r));
  }
  // The id tie-break makes the order independent of the dump's order. Two places of 20,000 with
  // ids 5 and 9 come out as 5, then 9.
  std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
    return a.population != b.population ? a.population > b.population : a.id < b.id;
  });
  std::cout
      << atlas::kAtlasHeader << "\n"
      << "# Places from GeoNames (https://www.geonames.org/), licensed under CC BY 4.0\n"
      << "# (https://creativecommons.org/licenses/by/4.0/); made by tools/atlas/make-atlas.sh\n"
      << "# from the GeoNames dump of places over 500 people (cities500.txt): every place\n"
      << "# of Romania and every place with at least 15000 people, most populous first.\n"
      << "# Columns: name, ASCII name (when it differs), folded names for matching ('|'\n"
      << "# between them), country, region, latitude, longitude (decimal degrees, north and\n"
      << "# east positive), population, IANA time zone.\n";
  for (const Record& r : records) std::cout << r.line << '\n';
  return 0;
}
