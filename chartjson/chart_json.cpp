// Writing charts as JSON: indented with RapidJSON's writer, on one line with its punctuation
// spelled out, for speed (a batch writes millions), in the bytes RapidJSON's writer would give;
// every double has the shortest text that reads back to the same value (json_number.h). See
// chart_json.h.
#include "chartjson/chart_json.h"

#include <rapidjson/prettywriter.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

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

// Bytes in a block of fixed size that a line copies whole, of which the first `length` count.
// Plain, so that a table of them costs nothing until written: make one with {} for zeros.
template <std::size_t Size>
struct FixedText {
  std::array<char, Size> text;
  std::size_t length;
};

// The pieces one after the other, as many bytes as fit.
template <std::size_t Size>
FixedText<Size> Composed(std::initializer_list<std::string_view> pieces) {
  FixedText<Size> composed{};
  for (const std::string_view piece : pieces) {
    const std::size_t kept = std::min(piece.size(), Size - composed.length);
    std::memcpy(composed.text.data() + composed.length, piece.data(), kept);
    composed.length += kept;
  }
  return composed;
}

// The number at `at` (kLongestJsonNumber bytes free), or null for one that is not finite (JSON
// has no NaN); its end.
char* PutNumber(char* at, double value) {
  if (std::isfinite(value)) return WriteJsonNumber(at, value);
  std::memcpy(at, "null", 4);
  return at + 4;
}

// The bytes RapidJSON's Writer gives without indentation (its escapes), doubles as
// WriteJsonNumber writes them, for a line whose punctuation its writer spells out: made in a
// buffer of its own and appended to the string in large pieces.
class LineWriter {
 public:
  explicit LineWriter(std::string& out) : out_(out) {}
  ~LineWriter() { Flush(); }
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  // The program's own bytes (punctuation, keys): a literal, copied in a few moves.
  template <std::size_t Size>
  void Raw(const char (&text)[Size]) {
    constexpr std::size_t kLength = Size - 1;
    static_assert(kLength <= kLiteralRoom);
    std::memcpy(Room(kLiteralRoom), text, kLength);
    used_ += kLength;
  }
  // A word of the program's (a name from its tables), quoted: nothing in it to escape.
  void Word(std::string_view word) {
    char* at = Room(word.size() + 2);
    *at = '"';
    std::memcpy(at + 1, word.data(), word.size());
    at[word.size() + 1] = '"';
    used_ += word.size() + 2;
  }
  // Bytes composed beforehand: the whole block copied, its length kept.
  template <std::size_t Size>
  void Put(const FixedText<Size>& piece) {
    static_assert(Size <= kBufferBytes);
    std::memcpy(Room(Size), piece.text.data(), Size);
    used_ += piece.length;
  }
  void Int(int value) {
    char* at = Room(kNumberRoom);
    used_ = static_cast<std::size_t>(std::to_chars(at, at + kNumberRoom, value).ptr - buffer_);
  }
  // A number, or null for one that is not finite.
  void Number(double value) {
    used_ = static_cast<std::size_t>(PutNumber(Room(kNumberRoom), value) - buffer_);
  }
  void Bool(bool value) {
    if (value) {
      Raw("true");
    } else {
      Raw("false");
    }
  }
  void Null() { Raw("null"); }
  // Quotes, backslashes and control characters escaped as RapidJSON escapes them; every
  // other byte as it is.
  void String(std::string_view text) {
    Raw("\"");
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
    Raw("\"");
  }

 private:
  static constexpr std::size_t kNumberRoom = kLongestJsonNumber;
  static constexpr std::size_t kLiteralRoom = 64;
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

  std::string& out_;
  char buffer_[kBufferBytes];
  std::size_t used_ = 0;  // bytes of buffer_ not yet appended to out_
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
  w.String(word.data(), static_cast<rapidjson::SizeType>(word.size()));
}

template <typename Writer>
void Key(Writer& w, std::string_view key) {
  w.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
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

// The aspect's name without its angle ("Opozitie" of "Opozitie (180)").
std::string_view AspectWord(int aspect) {
  static const std::array<std::string_view, astrocore::kAspectCount + 1> words = [] {
    std::array<std::string_view, astrocore::kAspectCount + 1> cut;
    for (int t = 1; t <= astrocore::kAspectCount; ++t) {
      const std::string_view name = astrocore::AspectName[t];
      cut[t] = name.substr(0, name.find(' '));
    }
    return cut;
  }();
  return words[aspect];
}

// A line's runs of keys and table words, composed once.
struct LineWords {
  // {"body":"sun","name":"Soarele","longitude":
  std::array<FixedText<96>, astrocore::kBodyCount + 1> bodyOpenings;
  // ,"sign":"Taur","signNumber":2,"degree":
  std::array<FixedText<64>, astrocore::kSignCount + 1> signs;
  // {"first":"sun","second":
  std::array<FixedText<64>, astrocore::kBodyCount + 1> aspectFirsts;
  // "moon","aspect":
  std::array<FixedText<32>, astrocore::kBodyCount + 1> aspectSeconds;
  // "Opozitie","angle":180,"distance":
  std::array<FixedText<64>, astrocore::kAspectCount + 1> aspectKinds;
};

const LineWords& ComposedLineWords() {
  static const LineWords words = [] {
    LineWords composed{};
    for (int body = 1; body <= astrocore::kBodyCount; ++body) {
      const std::string_view key = kBodyKeys[body];
      composed.bodyOpenings[body] = Composed<96>(
          {"{\"body\":\"", key, "\",\"name\":\"", NamesInUtf8().bodies[body], "\",\"longitude\":"});
      composed.aspectFirsts[body] = Composed<64>({"{\"first\":\"", key, "\",\"second\":"});
      composed.aspectSeconds[body] = Composed<32>({"\"", key, "\",\"aspect\":"});
    }
    for (int sign = 1; sign <= astrocore::kSignCount; ++sign) {
      composed.signs[sign] =
          Composed<64>({",\"sign\":\"", NamesInUtf8().signs[sign],
                        "\",\"signNumber\":", std::to_string(sign), ",\"degree\":"});
    }
    for (int aspect = 1; aspect <= astrocore::kAspectCount; ++aspect) {
      composed.aspectKinds[aspect] = Composed<64>(
          {"\"", AspectWord(aspect),
           "\",\"angle\":", std::to_string(astrocore::AspectAngle[aspect]), ",\"distance\":"});
    }
    return composed;
  }();
  return words;
}

// A number, or null for one that is not finite (JSON has no NaN).
template <typename Writer>
void Number(Writer& w, double value) {
  if (!std::isfinite(value)) {
    w.Null();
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

// The last `width` decimal digits of `value` (0 or more), zeros in front.
char* PutDigits(char* at, long long value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    at[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return at + width;
}

// "1980-01-01" for a whole date; empty when the typed values are no calendar date.
std::string DateText(const astrocore::ChartInput& in) {
  if (!IsWhole(in.day) || !IsWhole(in.month) || !IsWhole(in.year)) return {};
  const long long year = static_cast<long long>(in.year);
  const int month = static_cast<int>(in.month);
  const int day = static_cast<int>(in.day);
  if (year >= 0 && year <= 9999 && month >= 0 && month <= 99 && day >= 0 && day <= 99) {
    // What the format below writes for these, without printf's cost (a batch's every line).
    char text[10];
    char* at = PutDigits(text, year, 4);
    *at++ = '-';
    at = PutDigits(at, month, 2);
    *at++ = '-';
    PutDigits(at, day, 2);
    return std::string(text, sizeof text);
  }
  char text[48];
  std::snprintf(text, sizeof text, "%s%04lld-%02d-%02d", year < 0 ? "-" : "",
                year < 0 ? -year : year, month, day);
  return text;
}

// "14:30:30" from the OO.MM(SS/6) notation; empty beyond a day.
std::string TimeText(double localTime) {
  const double seconds = std::nearbyint(astrocore::DotMinutesToDecimal(localTime) * 3600);
  if (!(seconds >= 0 && seconds < 86400)) return {};
  const int s = static_cast<int>(seconds);
  char text[8];
  char* at = PutDigits(text, s / 3600, 2);
  *at++ = ':';
  at = PutDigits(at, s / 60 % 60, 2);
  *at++ = ':';
  PutDigits(at, s % 60, 2);
  return std::string(text, sizeof text);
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
  const double difference = a - b;
  // Below a full turn the remainder is the difference itself: fmod only for the others.
  const double d =
      std::fabs(std::fabs(difference) < 360 ? difference : std::fmod(difference, 360.0));
  return d > 180 ? 360 - d : d;
}

// One aspect between body `first` at `firstLongitude` and body `second` at `secondLongitude`:
// the bodies' keys, the aspect, its angle, the distance and the orb.
template <typename Writer>
void AspectEntry(Writer& w, int first, double firstLongitude, int second, double secondLongitude,
                 int aspect) {
  const double distance = Separation(firstLongitude, secondLongitude);
  w.StartObject();
  Key(w, "first");
  Word(w, kBodyKeys[first]);
  Key(w, "second");
  Word(w, kBodyKeys[second]);
  Key(w, "aspect");
  Word(w, AspectWord(aspect));
  Key(w, "angle");
  w.Int(astrocore::AspectAngle[aspect]);
  Key(w, "distance");
  Number(w, distance);
  Key(w, "orb");
  Number(w, std::fabs(distance - astrocore::AspectAngle[aspect]));
  w.EndObject();
}

template <typename Writer>
void Aspects(Writer& w, const astrocore::ChartRecord& chart) {
  Key(w, "aspects");
  w.StartArray();
  for (int a = 1; a <= astrocore::kBodyCount; ++a) {
    for (int b = 1; b <= astrocore::kBodyCount; ++b) {
      const int t = chart.aspectGrid[a][b];
      if (t <= 0 || t > astrocore::kAspectCount) continue;
      AspectEntry(w, a, chart.bodyLongitude[a], b, chart.bodyLongitude[b], t);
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

// A chart's members, without the braces around them.
template <typename Writer>
void ChartMembers(Writer& w, const astrocore::ChartRecord& chart, const ChartFacts& facts,
                  std::span<const PassedColumn> columns) {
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
}

template <typename Writer>
void Chart(Writer& w, const astrocore::ChartRecord& chart, const ChartFacts& facts,
           std::span<const PassedColumn> columns) {
  w.StartObject();
  ChartMembers(w, chart, facts, columns);
  w.EndObject();
}

// The cross aspects as the report lists them: the second chart's body first, in the bodies'
// order, then the natal body it meets.
template <typename Writer>
void CrossAspects(Writer& w, const astrocore::ChartRecord& natal,
                  const astrocore::ChartRecord& second) {
  Key(w, "aspects");
  w.StartArray();
  const astrocore::CrossAspectGrid grid = astrocore::FindCrossAspects(second, natal);
  for (int o = 1; o <= astrocore::kBodyCount; ++o) {
    for (int i = 1; i <= astrocore::kBodyCount; ++i) {
      const int t = grid[o][i];
      if (t <= 0 || t > astrocore::kAspectCount) continue;
      AspectEntry(w, o, second.bodyLongitude[o], i, natal.bodyLongitude[i], t);
    }
  }
  w.EndArray();
}

// "second": the kind, the second chart whole and its aspects to the natal chart.
template <typename Writer>
void Second(Writer& w, const astrocore::ChartRecord& natal, const SecondChartJson& second) {
  Key(w, "second");
  w.StartObject();
  Key(w, "kind");
  Word(w, second.kind);
  Key(w, "chart");
  Chart(w, second.chart, second.facts, {});
  CrossAspects(w, natal, second.chart);
  w.EndObject();
}

// The same chart on one line, its punctuation spelled out: the fields in the order and the
// forms Chart gives them.

// Text from outside, made valid UTF-8, escaped.
void LineText(LineWriter& w, std::string_view text) {
  if (IsAscii(text)) {
    w.String(text);
  } else {
    w.String(ValidUtf8(text));
  }
}

void LineOptionalText(LineWriter& w, std::string_view text) {
  if (text.empty()) {
    w.Null();
  } else {
    LineText(w, text);
  }
}

// ,"sign":"...","signNumber":N,"degree":N,"minute":N,"second":N
void LineLongitudeParts(LineWriter& w, const LineWords& words, double shown) {
  const chartdraw::LongitudeParts parts = chartdraw::SplitLongitude(shown);
  w.Put(words.signs[parts.sign]);
  w.Int(parts.degrees);
  w.Raw(",\"minute\":");
  w.Int(parts.minutes);
  w.Raw(",\"second\":");
  w.Int(parts.seconds);
}

void LineInput(LineWriter& w, const astrocore::ChartRecord& chart, const ChartFacts& facts) {
  const astrocore::ChartInput& in = chart.input;
  w.Raw(",\"input\":{\"date\":");
  LineOptionalText(w, DateText(in));
  w.Raw(",\"localTime\":");
  LineOptionalText(w, TimeText(in.localTime));
  w.Raw(",\"place\":{\"name\":");
  LineOptionalText(w, facts.placeName);
  w.Raw(",\"latitude\":");
  w.Number(astrocore::DotMinutesToDecimal(in.placeLatitude));
  w.Raw(",\"longitude\":");
  w.Number(-astrocore::DotMinutesToDecimal(in.placeLongitude));
  w.Raw("},\"zone\":{\"name\":");
  LineOptionalText(w, facts.zoneName);
  w.Raw(",\"hoursEast\":");
  w.Number(-in.zoneDifference + 0.0);
  w.Raw("},\"mode\":");
  w.Word(facts.source == astrocore::ChartSource::kEphemeris ? "ephemeris" : "mean-orbits");
  w.Raw(",\"typed\":{\"day\":");
  w.Number(in.day);
  w.Raw(",\"month\":");
  w.Number(in.month);
  w.Raw(",\"year\":");
  w.Number(in.year);
  w.Raw(",\"localTime\":");
  w.Number(in.localTime);
  w.Raw(",\"zoneDifference\":");
  w.Number(in.zoneDifference);
  w.Raw(",\"longitude\":");
  w.Number(in.placeLongitude);
  w.Raw(",\"latitude\":");
  w.Number(in.placeLatitude);
  w.Raw("}}");
}

void LineBodies(LineWriter& w, const astrocore::ChartRecord& chart) {
  const LineWords& words = ComposedLineWords();
  w.Raw(",\"bodies\":[");
  for (int body = 1; body <= astrocore::kBodyCount; ++body) {
    if (body > 1) w.Raw(",");
    w.Put(words.bodyOpenings[body]);
    w.Number(chart.bodyLongitude[body]);
    LineLongitudeParts(w, words, chart.bodyLongitude[body]);
    w.Raw(",\"speed\":");
    w.Number(chart.bodySpeed[body]);
    if (chart.bodyMotion[body] == astrocore::BodyMotion::kRetrograde) {
      w.Raw(",\"motion\":\"retrograde\",\"house\":");
    } else {
      w.Raw(",\"motion\":\"direct\",\"house\":");
    }
    w.Int(chart.bodyHouse[body]);
    w.Raw("}");
  }
  w.Raw("]");
}

void LineCusps(LineWriter& w, const astrocore::ChartRecord& chart) {
  const LineWords& words = ComposedLineWords();
  w.Raw(",\"cusps\":[");
  for (int house = 1; house <= astrocore::kHouseCount; ++house) {
    if (house > 1) w.Raw(",");
    w.Raw("{\"house\":");
    w.Int(house);
    w.Raw(",\"longitude\":");
    w.Number(chart.houseCusp[house]);
    LineLongitudeParts(w, words, ReportedCusp(chart.houseCusp[house]));
    w.Raw("}");
  }
  w.Raw("]");
}

// An aspect's numbers and its end: D,"orb":O}
using AspectNumbers = FixedText<2 * kLongestJsonNumber + 16>;

// Writes the numbers of an aspect at `distance` of one at `angle` into `numbers`.
void WriteAspectNumbers(AspectNumbers& numbers, double distance, int angle) {
  char* const start = numbers.text.data();
  char* at = PutNumber(start, distance);
  const std::size_t distanceLength = static_cast<std::size_t>(at - start);
  std::memcpy(at, ",\"orb\":", 7);
  at += 7;
  const double orb = std::fabs(distance - angle);
  if (std::bit_cast<std::uint64_t>(orb) == std::bit_cast<std::uint64_t>(distance)) {
    // A conjunction's orb is its distance: the same text.
    std::memcpy(at, start, distanceLength);
    at += distanceLength;
  } else {
    at = PutNumber(at, orb);
  }
  *at++ = '}';
  numbers.length = static_cast<std::size_t>(at - start);
}

// The aspects of the grid, both ways round: the second of a pair takes the numbers written
// for the first when they are the same, as they are in a grid made both ways alike.
void LineAspects(LineWriter& w, const astrocore::ChartRecord& chart) {
  constexpr int kSide = astrocore::kBodyCount + 1;
  struct Written {
    int aspect;
    double distance;
    AspectNumbers numbers;
  };
  const LineWords& words = ComposedLineWords();
  std::array<std::array<bool, kSide>, kSide> made{};
  std::array<std::array<Written, kSide>, kSide> written;  // where made
  w.Raw(",\"aspects\":[");
  bool first = true;
  for (int a = 1; a <= astrocore::kBodyCount; ++a) {
    for (int b = 1; b <= astrocore::kBodyCount; ++b) {
      const int t = chart.aspectGrid[a][b];
      if (t <= 0 || t > astrocore::kAspectCount) continue;
      const double distance = Separation(chart.bodyLongitude[a], chart.bodyLongitude[b]);
      if (!first) w.Raw(",");
      first = false;
      w.Put(words.aspectFirsts[a]);
      w.Put(words.aspectSeconds[b]);
      w.Put(words.aspectKinds[t]);
      const Written& mirror = written[b][a];
      if (made[b][a] && mirror.aspect == t &&
          std::bit_cast<std::uint64_t>(mirror.distance) == std::bit_cast<std::uint64_t>(distance)) {
        w.Put(mirror.numbers);
        continue;
      }
      Written& these = written[a][b];
      WriteAspectNumbers(these.numbers, distance, astrocore::AspectAngle[t]);
      these.aspect = t;
      these.distance = distance;
      made[a][b] = true;
      w.Put(these.numbers);
    }
  }
  w.Raw("]");
}

void LineHouses(LineWriter& w, const astrocore::ChartHouses& houses) {
  w.Raw(",\"houses\":{\"asked\":");
  if (houses.asked) {
    LineText(w, astrocore::HouseSystemRow(*houses.asked).word);
  } else {
    w.Null();
  }
  w.Raw(",\"used\":");
  LineText(w, astrocore::HouseSystemRow(houses.used).word);
  w.Raw(",\"fellBack\":");
  w.Bool(houses.fellBack);
  w.Raw("}");
}

void LineZodiac(LineWriter& w, const astrocore::ChartZodiac& zodiac) {
  w.Raw(",\"zodiac\":{\"kind\":");
  if (zodiac.ayanamsa) {
    LineText(w, kSiderealZodiac);
    w.Raw(",\"ayanamsa\":");
    LineText(w, astrocore::AyanamsaRow(*zodiac.ayanamsa).word);
    w.Raw(",\"degrees\":");
    w.Number(zodiac.ayanamsaDegrees);
  } else {
    LineText(w, kTropicalZodiac);
  }
  w.Raw("}");
}

void LineChart(LineWriter& w, const astrocore::ChartRecord& chart, const ChartFacts& facts,
               std::span<const PassedColumn> columns) {
  w.Raw("{\"format\":");
  w.Word(kFormatName);
  w.Raw(",\"version\":");
  w.Int(kFormatVersion);
  if (!columns.empty()) {
    w.Raw(",\"columns\":{");
    bool first = true;
    for (const PassedColumn& column : columns) {
      if (!first) w.Raw(",");
      first = false;
      LineText(w, column.name);
      w.Raw(":");
      LineText(w, column.value);
    }
    w.Raw("}");
  }
  LineInput(w, chart, facts);
  const astrocore::ChartTime time = astrocore::ComputeChartTime(chart.input);
  w.Raw(",\"julianDayUt\":");
  w.Number(astrocore::ChartJulianDay(time));
  w.Raw(",\"siderealTime\":");
  w.Number(chart.siderealTime);
  LineHouses(w, chart.houses);
  LineZodiac(w, chart.zodiac);
  LineBodies(w, chart);
  LineCusps(w, chart);
  LineAspects(w, chart);
  w.Raw("}");
}

}  // namespace

void AppendChartJson(std::string& out, const astrocore::ChartRecord& chart, const ChartFacts& facts,
                     std::span<const PassedColumn> columns) {
  LineWriter writer(out);
  LineChart(writer, chart, facts, columns);
}

std::string ChartJsonDocument(const astrocore::ChartRecord& chart, const ChartFacts& facts,
                              const SecondChartJson* second) {
  std::string out;
  StringSink sink{&out};
  rapidjson::PrettyWriter<StringSink> writer(sink);
  writer.SetIndent(' ', 2);
  writer.StartObject();
  ChartMembers(writer, chart, facts, {});
  if (second != nullptr) Second(writer, chart, *second);
  writer.EndObject();
  out += '\n';
  return out;
}

}  // namespace chartjson
