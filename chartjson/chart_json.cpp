// Writing charts as JSON with RapidJSON's writer, which gives every double its shortest text
// that reads back to the same value; see chart_json.h.
#include "chartjson/chart_json.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "astrocore/angles.h"
#include "astrocore/aspects.h"
#include "astrocore/chart_time.h"
#include "chartdraw/sign_names.h"
#include "chartdraw/split_longitude.h"
#include "textcore/charset.h"

namespace chartjson {

namespace {

// The bodies' names in the data, stable across languages; index 1..15.
constexpr std::array<std::string_view, astrocore::kBodyCount + 1> kBodyKey = {
    "",          "sun",    "moon",       "mercury",        "venus", "mars",
    "jupiter",   "saturn", "uranus",     "neptune",        "pluto", "ascendant",
    "midheaven", "vertex", "lunar-node", "part-of-fortune"};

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

template <typename Writer>
void Text(Writer& w, std::string_view text) {
  if (IsAscii(text)) {
    w.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return;
  }
  const std::string valid = ValidUtf8(text);
  w.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

// The programs' bytes (a sign's or body's name) as UTF-8.
template <typename Writer>
void ProgramText(Writer& w, std::string_view bytes) {
  Text(w, textcore::Cp437ToUtf8(bytes));
}

template <typename Writer>
void Key(Writer& w, std::string_view key) {
  w.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
}

// A number, or null for one that is not finite (JSON has no NaN).
template <typename Writer>
void Number(Writer& w, double value) {
  if (std::isfinite(value)) {
    w.Double(value);
  } else {
    w.Null();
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
  ProgramText(w, chartdraw::SignName[parts.sign]);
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
  Text(w, facts.source == astrocore::ChartSource::kEphemeris ? "ephemeris" : "mean-orbits");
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
    Text(w, kBodyKey[body]);
    Key(w, "name");
    ProgramText(w, astrocore::BodyName[body]);
    Key(w, "longitude");
    Number(w, chart.bodyLongitude[body]);
    LongitudeParts(w, chart.bodyLongitude[body]);
    Key(w, "speed");
    Number(w, chart.bodySpeed[body]);
    Key(w, "motion");
    Text(w, chart.bodyMotion[body] == astrocore::BodyMotion::kRetrograde ? "retrograde" : "direct");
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
      Text(w, kBodyKey[a]);
      Key(w, "second");
      Text(w, kBodyKey[b]);
      Key(w, "aspect");
      Text(w, astrocore::AspectName[t].substr(0, astrocore::AspectName[t].find(' ')));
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
  Text(w, kFormatName);
  Key(w, "version");
  w.Int(kFormatVersion);
  if (!columns.empty()) {
    Key(w, "columns");
    w.StartObject();
    for (const PassedColumn& column : columns) {
      Key(w, column.name);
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
  StringSink sink{&out};
  rapidjson::Writer<StringSink> writer(sink);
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
