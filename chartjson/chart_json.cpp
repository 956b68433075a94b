// Writing charts as JSON: indented with RapidJSON's writer, on one line with a writer of the
// same bytes made for speed (a batch writes millions); every double has the shortest text
// that reads back to the same value (json_number.h). See chart_json.h.
#include "chartjson/chart_json.h"

#include <rapidjson/prettywriter.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "astrocore/angles.h"
#include "astrocore/aspects.h"
#include "astrocore/chart_time.h"
#include "chartdraw/sign_names.h"
#include "chartdraw/split_longitude.h"
#include "chartjson/json_number.h"
#include "textcore/charset.h"

namespace chartjson {

namespace {

// The report rounds a cusp to four decimals before it splits it.
double ReportedCusp(double cusp) {
  return std::trunc(cusp * 10000 + 0.5) / 10000;
}

// Appends to a std::string, for RapidJSON's writers.
struct StringSink {
  using Ch = char;
  std::string* out;
  void Put(char c) { out->push_back(c); }
  void Flush() {}
};

// RapidJSON's Writer's bytes without indentation (its escapes), with the same calls and
// doubles as WriteJsonNumber writes them: made in a buffer of its own and appended to the
// string in large pieces.
class CompactWriter {
 public:
  explicit CompactWriter(std::string& out) : out_(out) {}
  ~CompactWriter() { Flush(); }
  CompactWriter(const CompactWriter&) = delete;
  CompactWriter& operator=(const CompactWriter&) = delete;

  bool StartObject() { return Open('{'); }
  bool EndObject() { return Close('}'); }
  bool StartArray() { return Open('['); }
  bool EndArray() { return Close(']'); }
  bool Key(const char* text, rapidjson::SizeType length) {
    Prefix();
    WriteString({text, length});
    Put(':');
    afterKey_ = true;
    return true;
  }
  bool String(const char* text, rapidjson::SizeType length) {
    Prefix();
    WriteString({text, length});
    return true;
  }
  // A key or a string the program itself gives, with nothing to escape: copied as it is (a
  // key, a literal, in a few moves).
  template <std::size_t Size>
  void FixedKey(const char (&key)[Size]) {
    constexpr std::size_t kLength = Size - 1;
    Prefix();
    char* at = Room(kLength + 3);
    at[0] = '"';
    std::memcpy(at + 1, key, kLength);
    at[kLength + 1] = '"';
    at[kLength + 2] = ':';
    used_ += kLength + 3;
    afterKey_ = true;
  }
  void FixedString(std::string_view text) {
    Prefix();
    WriteFixed(text);
  }
  bool Int(int value) {
    Prefix();
    char* at = Room(kNumberRoom);
    used_ = static_cast<std::size_t>(std::to_chars(at, at + kNumberRoom, value).ptr - buffer_);
    return true;
  }
  bool Double(double value) {
    Prefix();
    used_ = static_cast<std::size_t>(WriteJsonNumber(Room(kNumberRoom), value) - buffer_);
    return true;
  }
  bool Bool(bool value) {
    Prefix();
    const std::string_view word = value ? "true" : "false";
    std::memcpy(Room(word.size()), word.data(), word.size());
    used_ += word.size();
    return true;
  }
  bool Null() {
    Prefix();
    constexpr std::string_view kNull = "null";
    std::memcpy(Room(kNull.size()), kNull.data(), kNull.size());
    used_ += kNull.size();
    return true;
  }

 private:
  // Objects and arrays nest no deeper than a chart's.
  static constexpr int kMaxDepth = 16;
  // The longest text of a number.
  static constexpr std::size_t kNumberRoom = kLongestJsonNumber;
  // More than a chart takes, so that the string grows by one append for each.
  static constexpr std::size_t kBufferBytes = 16 * 1024;
  // A string is escaped this many bytes at a time, each byte taking up to six.
  static constexpr std::size_t kPieceBytes = 1024;
  static constexpr std::size_t kLongestEscape = 6;  // \u001F

  // At least `bytes` (at most kBufferBytes) writable bytes from buffer_ + used_.
  char* Room(std::size_t bytes) {
    if (kBufferBytes - used_ < bytes) Flush();
    return buffer_ + used_;
  }
  void Flush() {
    out_.append(buffer_, used_);
    used_ = 0;
  }
  void Put(char c) {
    *Room(1) = c;
    ++used_;
  }
  // The comma before every value but the first of its object or array, and none after a key.
  void Prefix() {
    if (afterKey_) {
      afterKey_ = false;
    } else if (!first_[depth_]) {
      Put(',');
    }
    first_[depth_] = false;
  }
  bool Open(char bracket) {
    Prefix();
    Put(bracket);
    first_[++depth_] = true;
    return true;
  }
  bool Close(char bracket) {
    --depth_;
    Put(bracket);
    return true;
  }
  void WriteFixed(std::string_view text) {
    char* at = Room(text.size() + 2);
    *at = '"';
    std::memcpy(at + 1, text.data(), text.size());
    at[text.size() + 1] = '"';
    used_ += text.size() + 2;
  }
  // Quotes, backslashes and control characters escaped as RapidJSON escapes them; every
  // other byte as it is.
  void WriteString(std::string_view text) {
    Put('"');
    while (!text.empty()) {
      const std::string_view piece = text.substr(0, kPieceBytes);
      text.remove_prefix(piece.size());
      char* at = Room(piece.size() * kLongestEscape);
      for (const char byte : piece) {
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 0x20 && c != '"' && c != '\\') {
          *at++ = byte;
          continue;
        }
        *at++ = '\\';
        switch (c) {
          case '"':
          case '\\':
            *at++ = byte;
            break;
          case '\b':
            *at++ = 'b';
            break;
          case '\t':
            *at++ = 't';
            break;
          case '\n':
            *at++ = 'n';
            break;
          case '\f':
            *at++ = 'f';
            break;
          case '\r':
            *at++ = 'r';
            break;
          default: {
            constexpr char kHex[] = "0123456789ABCDEF";
            for (const char e : {'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]}) *at++ = e;
          }
        }
      }
      used_ = static_cast<std::size_t>(at - buffer_);
    }
    Put('"');
  }

  std::string& out_;
  char buffer_[kBufferBytes];
  std::size_t used_ = 0;  // bytes of buffer_ not yet appended to out_
  int depth_ = 0;
  std::array<bool, kMaxDepth> first_{true};
  bool afterKey_ = false;
};

// The text with every byte that is not part of valid UTF-8 replaced by U+FFFD, so that the
// document stays valid whatever a batch's columns hold.
std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const textcore::Utf8Character c = textcore::DecodeUtf8(text);
    if (c.valid) {
      out.append(text.substr(0, c.length));
    } else {
      out += "\xEF\xBF\xBD";
    }
    text.remove_prefix(std::max<std::size_t>(c.length, 1));
  }
  return out;
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Text from outside (a place's or a column's name, a row's value), made valid UTF-8.
template <typename Writer>
void Text(Writer& w, std::string_view text) {
  if (IsAscii(text)) {
    w.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return;
  }
  const std::string valid = ValidUtf8(text);
  w.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

// A key from outside (a column's name), made valid UTF-8.
template <typename Writer>
void TextKey(Writer& w, std::string_view key) {
  const std::string valid = IsAscii(key) ? std::string(key) : ValidUtf8(key);
  w.Key(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

// The program's own words (keys, names, fixed values): valid UTF-8 with nothing to escape,
// which the compact writer copies as they are.
template <typename Writer>
void Word(Writer& w, std::string_view word) {
  if constexpr (std::is_same_v<Writer, CompactWriter>) {
    w.FixedString(word);
  } else {
    w.String(word.data(), static_cast<rapidjson::SizeType>(word.size()));
  }
}

// A key of the format's, a literal: its length a constant, so that it is copied in a few moves.
template <typename Writer, std::size_t Size>
void Key(Writer& w, const char (&key)[Size]) {
  constexpr std::size_t kLength = Size - 1;
  if constexpr (std::is_same_v<Writer, CompactWriter>) {
    w.FixedKey(key);
  } else {
    w.Key(key, static_cast<rapidjson::SizeType>(kLength));
  }
}

// The signs' and bodies' names (the programs' bytes) as UTF-8, converted once.
struct Utf8Names {
  std::array<std::string, astrocore::kSignCount + 1> signs;
  std::array<std::string, astrocore::kBodyCount + 1> bodies;
};

const Utf8Names& NamesInUtf8() {
  static const Utf8Names names = [] {
    Utf8Names converted;
    for (int sign = 1; sign <= astrocore::kSignCount; ++sign) {
      converted.signs[sign] = textcore::Cp437ToUtf8(chartdraw::SignName[sign]);
    }
    for (int body = 1; body <= astrocore::kBodyCount; ++body) {
      converted.bodies[body] = textcore::Cp437ToUtf8(astrocore::BodyName[body]);
    }
    return converted;
  }();
  return names;
}

// A number, or null for one that is not finite (JSON has no NaN).
template <typename Writer>
void Number(Writer& w, double value) {
  if (!std::isfinite(value)) {
    w.Null();
  } else if constexpr (std::is_same_v<Writer, CompactWriter>) {
    w.Double(value);
  } else {
    char text[kLongestJsonNumber];
    const char* end = WriteJsonNumber(text, value);
    w.RawValue(text, static_cast<std::size_t>(end - text), rapidjson::kNumberType);
  }
}

// A typed whole number as an integer, anything else as it is.
bool IsWhole(double value) {
  return std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9;
}

// "1980-01-01" for a whole date; empty when the typed values are no calendar date.
std::string DateText(const astrocore::ChartInput& in) {
  if (!IsWhole(in.day) || !IsWhole(in.month) || !IsWhole(in.year)) return {};
  char text[48];
  const long long year = static_cast<long long>(in.year);
  std::snprintf(text, sizeof text, "%s%04lld-%02d-%02d", year < 0 ? "-" : "",
                year < 0 ? -year : year, static_cast<int>(in.month), static_cast<int>(in.day));
  return text;
}

// "14:30:30" from the OO.MM(SS/6) notation; empty beyond a day.
std::string TimeText(double localTime) {
  const double seconds = std::nearbyint(astrocore::DotMinutesToDecimal(localTime) * 3600);
  if (!(seconds >= 0 && seconds < 86400)) return {};
  const int s = static_cast<int>(seconds);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  return text;
}

template <typename Writer>
void OptionalText(Writer& w, const std::string& text) {
  if (text.empty()) {
    w.Null();
  } else {
    Text(w, text);
  }
}

template <typename Writer>
void LongitudeParts(Writer& w, double shown) {
  const chartdraw::LongitudeParts parts = chartdraw::SplitLongitude(shown);
  Key(w, "sign");
  Word(w, NamesInUtf8().signs[parts.sign]);
  Key(w, "signNumber");
  w.Int(parts.sign);
  Key(w, "degree");
  w.Int(parts.degrees);
  Key(w, "minute");
  w.Int(parts.minutes);
  Key(w, "second");
  w.Int(parts.seconds);
}

template <typename Writer>
void Input(Writer& w, const astrocore::ChartRecord& chart, const ChartFacts& facts) {
  const astrocore::ChartInput& in = chart.input;
  Key(w, "input");
  w.StartObject();
  Key(w, "date");
  OptionalText(w, DateText(in));
  Key(w, "localTime");
  OptionalText(w, TimeText(in.localTime));
  Key(w, "place");
  w.StartObject();
  Key(w, "name");
  OptionalText(w, facts.placeName);
  // North and east positive, as maps give them; the typed values are kept below.
  Key(w, "latitude");
  Number(w, astrocore::DotMinutesToDecimal(in.placeLatitude));
  Key(w, "longitude");
  Number(w, -astrocore::DotMinutesToDecimal(in.placeLongitude));
  w.EndObject();
  Key(w, "zone");
  w.StartObject();
  Key(w, "name");
  OptionalText(w, facts.zoneName);
  Key(w, "hoursEast");
  Number(w, -in.zoneDifference + 0.0);
  w.EndObject();
  Key(w, "mode");
  Word(w, facts.source == astrocore::ChartSource::kEphemeris ? "ephemeris" : "mean-orbits");
  // The values as the charts take them (dot notations, east and south negative, the zone as
  // the hours added to local time), from which the same chart can be made again.
  Key(w, "typed");
  w.StartObject();
  Key(w, "day");
  Number(w, in.day);
  Key(w, "month");
  Number(w, in.month);
  Key(w, "year");
  Number(w, in.year);
  Key(w, "localTime");
  Number(w, in.localTime);
  Key(w, "zoneDifference");
  Number(w, in.zoneDifference);
  Key(w, "longitude");
  Number(w, in.placeLongitude);
  Key(w, "latitude");
  Number(w, in.placeLatitude);
  w.EndObject();
  w.EndObject();
}

template <typename Writer>
void Bodies(Writer& w, const astrocore::ChartRecord& chart) {
  Key(w, "bodies");
  w.StartArray();
  for (int body = 1; body <= astrocore::kBodyCount; ++body) {
    w.StartObject();
    Key(w, "body");
    Word(w, kBodyKeys[body]);
    Key(w, "name");
    Word(w, NamesInUtf8().bodies[body]);
    Key(w, "longitude");
    Number(w, chart.bodyLongitude[body]);
    LongitudeParts(w, chart.bodyLongitude[body]);
    Key(w, "speed");
    Number(w, chart.bodySpeed[body]);
    Key(w, "motion");
    Word(w, chart.bodyMotion[body] == astrocore::BodyMotion::kRetrograde ? "retrograde" : "direct");
    Key(w, "house");
    w.Int(chart.bodyHouse[body]);
    w.EndObject();
  }
  w.EndArray();
}

template <typename Writer>
void Cusps(Writer& w, const astrocore::ChartRecord& chart) {
  Key(w, "cusps");
  w.StartArray();
  for (int house = 1; house <= astrocore::kHouseCount; ++house) {
    w.StartObject();
    Key(w, "house");
    w.Int(house);
    Key(w, "longitude");
    Number(w, chart.houseCusp[house]);
    LongitudeParts(w, ReportedCusp(chart.houseCusp[house]));
    w.EndObject();
  }
  w.EndArray();
}

// The angle between two longitudes, 0..180.
double Separation(double a, double b) {
  const double d = std::fabs(std::fmod(a - b, 360.0));
  return d > 180 ? 360 - d : d;
}

template <typename Writer>
void Aspects(Writer& w, const astrocore::ChartRecord& chart) {
  Key(w, "aspects");
  w.StartArray();
  for (int a = 1; a <= astrocore::kBodyCount; ++a) {
    for (int b = 1; b <= astrocore::kBodyCount; ++b) {
      const int t = chart.aspectGrid[a][b];
      if (t <= 0 || t > astrocore::kAspectCount) continue;
      const double distance = Separation(chart.bodyLongitude[a], chart.bodyLongitude[b]);
      w.StartObject();
      Key(w, "first");
      Word(w, kBodyKeys[a]);
      Key(w, "second");
      Word(w, kBodyKeys[b]);
      Key(w, "aspect");
      Word(w, astrocore::AspectName[t].substr(0, astrocore::AspectName[t].find(' ')));
      Key(w, "angle");
      w.Int(astrocore::AspectAngle[t]);
      Key(w, "distance");
      Number(w, distance);
      Key(w, "orb");
      Number(w, std::fabs(distance - astrocore::AspectAngle[t]));
      w.EndObject();
    }
  }
  w.EndArray();
}

// The house system asked for (null for the chart's own Placidus) and the one the cusps are
// from, by their command-line words.
template <typename Writer>
void Houses(Writer& w, const astrocore::ChartHouses& houses) {
  Key(w, "houses");
  w.StartObject();
  Key(w, "asked");
  if (houses.asked) {
    Text(w, astrocore::HouseSystemRow(*houses.asked).word);
  } else {
    w.Null();
  }
  Key(w, "used");
  Text(w, astrocore::HouseSystemRow(houses.used).word);
  Key(w, "fellBack");
  w.Bool(houses.fellBack);
  w.EndObject();
}

// The tropical zodiac, or the sidereal one with its ayanamsa's word and value.
template <typename Writer>
void Zodiac(Writer& w, const astrocore::ChartZodiac& zodiac) {
  Key(w, "zodiac");
  w.StartObject();
  Key(w, "kind");
  if (zodiac.ayanamsa) {
    Text(w, kSiderealZodiac);
    Key(w, "ayanamsa");
    Text(w, astrocore::AyanamsaRow(*zodiac.ayanamsa).word);
    Key(w, "degrees");
    Number(w, zodiac.ayanamsaDegrees);
  } else {
    Text(w, kTropicalZodiac);
  }
  w.EndObject();
}

template <typename Writer>
void Chart(Writer& w, const astrocore::ChartRecord& chart, const ChartFacts& facts,
           std::span<const PassedColumn> columns) {
  w.StartObject();
  Key(w, "format");
  Word(w, kFormatName);
  Key(w, "version");
  w.Int(kFormatVersion);
  if (!columns.empty()) {
    Key(w, "columns");
    w.StartObject();
    for (const PassedColumn& column : columns) {
      TextKey(w, column.name);
      Text(w, column.value);
    }
    w.EndObject();
  }
  Input(w, chart, facts);
  const astrocore::ChartTime time = astrocore::ComputeChartTime(chart.input);
  Key(w, "julianDayUt");
  Number(w, astrocore::ChartJulianDay(time));
  Key(w, "siderealTime");
  Number(w, chart.siderealTime);
  Houses(w, chart.houses);
  Zodiac(w, chart.zodiac);
  Bodies(w, chart);
  Cusps(w, chart);
  Aspects(w, chart);
  w.EndObject();
}

}  // namespace

void AppendChartJson(std::string& out, const astrocore::ChartRecord& chart, const ChartFacts& facts,
                     std::span<const PassedColumn> columns) {
  CompactWriter writer(out);
  Chart(writer, chart, facts, columns);
}

std::string ChartJsonDocument(const astrocore::ChartRecord& chart, const ChartFacts& facts) {
  std::string out;
  StringSink sink{&out};
  rapidjson::PrettyWriter<StringSink> writer(sink);
  writer.SetIndent(' ', 2);
  Chart(writer, chart, facts, {});
  out += '\n';
  return out;
}

}  // namespace chartjson
