// Reading charts saved as JSON with RapidJSON's parser at full precision; see
// chart_json_reader.h.
#include "chartjson/chart_json_reader.h"

#include <fcntl.h>
#include <rapidjson/document.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "astrocore/aspects.h"

namespace chartjson {

namespace {

using Value = rapidjson::Value;

// Builds a failed read: ok stays false, the chart and facts keep their defaults, and only the
// one-line reason is set.
ChartRead Refused(std::string why) {
  ChartRead read;
  read.problem = std::move(why);
  return read;
}

// Returns null both for a missing member and for a non-object, so lookups can be chained on values
// of any type without checking them first.
const Value* Member(const Value& object, const char* name) {
  if (!object.IsObject()) return nullptr;
  const auto found = object.FindMember(name);
  return found == object.MemberEnd() ? nullptr : &found->value;
}

// Integers and doubles are both accepted, since GetDouble converts either; a missing or
// non-numeric member gives false.
bool NumberOf(const Value& object, const char* name, double& value) {
  const Value* v = Member(object, name);
  if (v == nullptr || !v->IsNumber()) return false;
  value = v->GetDouble();
  return std::isfinite(value);
}

// The range is half-open: 359.999 passes, but 360 and any negative value are refused.
bool IsLongitude(double value) {
  return value >= 0 && value < 360;
}

// All seven numbers must be present; the && chain stops at the first missing one, so fields before
// it may already be written, though the read is then refused anyway.
bool ReadTyped(const Value& doc, astrocore::ChartInput& in) {
  const Value* input = Member(doc, "input");
  const Value* typed = input != nullptr ? Member(*input, "typed") : nullptr;
  if (typed == nullptr) return false;
  return NumberOf(*typed, "day", in.day) && NumberOf(*typed, "month", in.month) &&
         NumberOf(*typed, "year", in.year) && NumberOf(*typed, "localTime", in.localTime) &&
         NumberOf(*typed, "zoneDifference", in.zoneDifference) &&
         NumberOf(*typed, "longitude", in.placeLongitude) &&
         NumberOf(*typed, "latitude", in.placeLatitude);
}

// The array must hold exactly kBodyCount entries; JSON entry i lands at index i + 1, because the
// chart's arrays are indexed from 1 like kBodyKeys.
bool ReadBodies(const Value& doc, astrocore::ChartRecord& chart) {
  const Value* bodies = Member(doc, "bodies");
  if (bodies == nullptr || !bodies->IsArray() || bodies->Size() != astrocore::kBodyCount) {
    return false;
  }
  for (int body = 1; body <= astrocore::kBodyCount; ++body) {
    const Value& b = (*bodies)[static_cast<rapidjson::SizeType>(body - 1)];
    double longitude = 0;
    double house = 0;
    if (!NumberOf(b, "longitude", longitude) || !IsLongitude(longitude)) return false;
    // The bounds are checked on the double before the cast truncates it: 12.5 is refused, while
    // 3.7 passes and becomes house 3.
    if (!NumberOf(b, "house", house) || house < 1 || house > astrocore::kHouseCount) return false;
    const Value* motion = Member(b, "motion");
    if (motion == nullptr || !motion->IsString()) return false;
    chart.bodyLongitude[body] = longitude;
    chart.bodyHouse[body] = static_cast<int>(house);
    // Any string other than "retrograde" reads as direct motion.
    chart.bodyMotion[body] = std::strcmp(motion->GetString(), "retrograde") == 0
                                 ? astrocore::BodyMotion::kRetrograde
                                 : astrocore::BodyMotion::kDirect;
    double speed = 0;
    // Speed is optional; a missing or non-numeric speed is stored as kNoSpeed rather than refusing
    // the chart.
    chart.bodySpeed[body] = NumberOf(b, "speed", speed) ? speed : astrocore::kNoSpeed;
  }
  return true;
}

// Exactly kHouseCount cusps are required; cusp i goes to houseCusp[i + 1], and any cusp outside
// [0, 360) refuses the whole chart.
bool ReadCusps(const Value& doc, astrocore::ChartRecord& chart) {
  const Value* cusps = Member(doc, "cusps");
  if (cusps == nullptr || !cusps->IsArray() || cusps->Size() != astrocore::kHouseCount) {
    return false;
  }
  for (int house = 1; house <= astrocore::kHouseCount; ++house) {
    double longitude = 0;
    const Value& c = (*cusps)[static_cast<rapidjson::SizeType>(house - 1)];
    if (!NumberOf(c, "longitude", longitude) || !IsLongitude(longitude)) return false;
    chart.houseCusp[house] = longitude;
  }
  return true;
}

// The string of a member, or nullopt when it is missing or not a string.
std::optional<std::string_view> StringOf(const Value& object, const char* name) {
  const Value* v = Member(object, name);
  if (v == nullptr || !v->IsString()) return std::nullopt;
  return std::string_view(v->GetString(), v->GetStringLength());
}

// "houses", which older files lack (their cusps are the chart's own Placidus): the system
// asked for (null or a word), the one used and whether it fell back.
bool ReadHouses(const Value& doc, astrocore::ChartHouses& houses) {
  const Value* h = Member(doc, "houses");
  // When the member is absent, the record's default houses are left untouched.
  if (h == nullptr) return true;
  const std::optional<std::string_view> used = StringOf(*h, "used");
  const std::optional<astrocore::HouseSystem> usedSystem =
      used ? astrocore::HouseSystemNamed(*used) : std::nullopt;
  const Value* asked = Member(*h, "asked");
  const Value* fellBack = Member(*h, "fellBack");
  // "used" must name a known system, "fellBack" must be a boolean, and "asked" must be present
  // even when it is null.
  if (!usedSystem || asked == nullptr || fellBack == nullptr || !fellBack->IsBool()) return false;
  // A null "asked" leaves houses.asked as it was; anything else must be a known system word, so a
  // number or an unknown word refuses the chart.
  if (!asked->IsNull()) {
    const std::optional<std::string_view> word = StringOf(*h, "asked");
    houses.asked = word ? astrocore::HouseSystemNamed(*word) : std::nullopt;
    if (!houses.asked) return false;
  }
  houses.used = *usedSystem;
  houses.fellBack = fellBack->GetBool();
  return true;
}

// "zodiac", which older files lack (their longitudes are tropical): tropical, or sidereal with
// its ayanamsa's word and value.
bool ReadZodiac(const Value& doc, astrocore::ChartZodiac& zodiac) {
  const Value* z = Member(doc, "zodiac");
  if (z == nullptr) return true;
  const std::optional<std::string_view> kind = StringOf(*z, "kind");
  // A missing or non-string kind is nullopt, which equals neither word and is therefore refused on
  // the next line; a tropical zodiac leaves the defaults as they are.
  if (kind == kTropicalZodiac) return true;
  if (kind != kSiderealZodiac) return false;
  const std::optional<std::string_view> word = StringOf(*z, "ayanamsa");
  zodiac.ayanamsa = word ? astrocore::AyanamsaNamed(*word) : std::nullopt;
  // Both a known ayanamsa word and a finite "degrees" value are required.
  return zodiac.ayanamsa.has_value() && NumberOf(*z, "degrees", zodiac.ayanamsaDegrees);
}

// Returns an empty string when either level is missing or the value is not a string.
std::string TextMember(const Value& doc, const char* outer, const char* inner) {
  const Value* o = Member(doc, outer);
  const Value* v = o != nullptr ? Member(*o, inner) : nullptr;
  return v != nullptr && v->IsString() ? std::string(v->GetString(), v->GetStringLength())
                                       : std::string();
}

}  // namespace

// The checks run in a fixed order, and the first one that fails decides the message.
ChartRead ReadChartJson(std::string_view text) {
  rapidjson::Document doc;
  // With full precision, each number parses to the nearest double, so the saved values read back
  // to the doubles that were written.
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
  if (doc.HasParseError() || !doc.IsObject()) return Refused("not a JSON document");
  const Value* format = Member(doc, "format");
  const Value* version = Member(doc, "version");
  if (format == nullptr || !format->IsString() || format->GetString() != kFormatName) {
    return Refused("not a chart saved by natalchart --format=json");
  }
  // A version written as 1.0 parses as a double, so IsInt is false and the chart is refused.
  if (version == nullptr || !version->IsInt() || version->GetInt() != kFormatVersion) {
    return Refused("a chart of another format version");
  }
  ChartRead read;
  if (!ReadTyped(doc, read.chart.input)) return Refused("the chart's input is incomplete");
  if (!ReadBodies(doc, read.chart)) return Refused("the chart's bodies are incomplete");
  if (!ReadCusps(doc, read.chart)) return Refused("the chart's house cusps are incomplete");
  if (!ReadHouses(doc, read.chart.houses)) return Refused("the chart's house system is unknown");
  if (!ReadZodiac(doc, read.chart.zodiac)) return Refused("the chart's zodiac is unknown");
  double sidereal = 0;
  // A missing sidereal time reads as 0.
  read.chart.siderealTime = NumberOf(doc, "siderealTime", sidereal) ? sidereal : 0;
  // The aspects are found again from the longitudes just read; none are taken from the text.
  astrocore::FindAspects(read.chart);
  const Value* input = Member(doc, "input");
  // input cannot be null here, because ReadTyped has already found it.
  const Value* mode = Member(*input, "mode");
  // Any mode other than "ephemeris", including a missing one, means mean orbits.
  read.facts.source =
      mode != nullptr && mode->IsString() && std::strcmp(mode->GetString(), "ephemeris") == 0
          ? astrocore::ChartSource::kEphemeris
          : astrocore::ChartSource::kMeanOrbits;
  const Value* place = Member(*input, "place");
  const Value* placeName = place != nullptr ? Member(*place, "name") : nullptr;
  if (placeName != nullptr && placeName->IsString()) read.facts.placeName = placeName->GetString();
  read.facts.zoneName = TextMember(*input, "zone", "name");
  // ok is set only here, after every required part has been read.
  read.ok = true;
  return read;
}

ChartRead ReadChartFile(const std::string& path) {
  // Opened without waiting, so that a FIFO under the name cannot hang the program.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Refused("cannot read " + path + ": " + std::strerror(errno));
  struct stat info {};
  // The check runs on the opened descriptor, so the file checked is the same file that is read;
  // directories, FIFOs and devices are refused.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return Refused(path + " is not a file");
  }
  if (static_cast<std::size_t>(info.st_size) > kMaxChartFileBytes) {
    close(fd);
    return Refused(path + " is too large to be a chart");
  }
  // The buffer is sized from st_size; read may return fewer bytes than asked, so the loop keeps
  // reading until the buffer is full.
  std::string text(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = read(fd, text.data() + got, text.size() - got);
    // End of file (0) and an error (-1) both end the loop; what was read so far is kept.
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  // If the file shrank after fstat, the text is cut to the bytes actually read, and the parse then
  // decides whether it is a chart.
  text.resize(got);
  ChartRead read = ReadChartJson(text);
  // The path is put in front of the reason so that the one line names the file.
  if (!read.ok) read.problem = path + ": " + read.problem;
  return read;
}

}  // namespace chartjson
