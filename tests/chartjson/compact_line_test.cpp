// A chart on one line is the very text RapidJSON's own writer gives for the same document
// (its escapes, every number as WriteJsonNumber writes the double parsed back), for charts
// from both sources and for columns of any bytes and any length; and it is valid UTF-8
// whatever the columns' names and values hold.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "astrocore/chart.h"
#include "astrocore/chart_source.h"
#include "chartjson/chart_json.h"
#include "chartjson/json_number.h"
#include "support/example_1980.h"

namespace {

// RapidJSON's writer with the charts' numbers: the same text for a double read back as for
// the one written only if it is the same double.
struct ChartNumberWriter : rapidjson::Writer<rapidjson::StringBuffer> {
  using Writer::Writer;
  bool Double(double value) {
    char text[chartjson::kLongestJsonNumber];
    const char* end = chartjson::WriteJsonNumber(text, value);
    return RawValue(text, static_cast<std::size_t>(end - text), rapidjson::kNumberType);
  }
};

// The line parsed (refusing anything that is not UTF-8) and written again by RapidJSON.
std::string Rewritten(const std::string& line) {
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag>(
      line.c_str(), line.size());
  EXPECT_FALSE(doc.HasParseError()) << doc.GetErrorOffset() << ": " << line.substr(0, 200);
  rapidjson::StringBuffer buffer;
  ChartNumberWriter writer(buffer);
  doc.Accept(writer);
  return std::string(buffer.GetString(), buffer.GetSize());
}

std::string Line(const astrocore::ChartRecord& chart, const chartjson::ChartFacts& facts,
                 const std::vector<chartjson::PassedColumn>& columns = {}) {
  std::string line;
  chartjson::AppendChartJson(line, chart, facts, columns);
  return line;
}

// Every control character, quotes and backslashes, with text between, long enough to cross
// the writer's pieces and its buffer.
std::string OddText(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; text.size() < length; ++i) {
    text += static_cast<char>(i % 0x21);
    text += i % 5 == 0 ? "\"\\" : "ă/x";
  }
  return text;
}

TEST(CompactLine, IsWhatRapidJsonWritesForTheSameDocument) {
  const astrocore::ChartRecord chart = astrocore::ComputeChart(astrotest::kChartInput1980);
  const std::string text1k = OddText(1500);
  const std::string text20k = OddText(20000);
  const std::vector<chartjson::PassedColumn> columns = {
      {"id", "17"},         {"quote\"d", "a\\b\"c"}, {"controls", "\x01\x1f\x7f\t\n\r\b\f"},
      {"piece", text1k},    {"long", text20k},       {"empty", ""},
      {"nume", "București"}};
  const std::string line = Line(chart,
                                {.source = astrocore::ChartSource::kMeanOrbits,
                                 .placeName = "București",
                                 .zoneName = "Europe/Bucharest"},
                                columns);
  EXPECT_EQ(line, Rewritten(line));
  const rapidjson::Document doc = [&] {
    rapidjson::Document d;
    d.Parse(line.c_str(), line.size());
    return d;
  }();
  EXPECT_EQ(
      std::string(doc["columns"]["long"].GetString(), doc["columns"]["long"].GetStringLength()),
      text20k);

  const astrocore::ChartResult precise =
      astrocore::ComputeChosenChart(astrotest::kChartInput1980, astrocore::ChartSource::kEphemeris);
  ASSERT_TRUE(astrocore::IsMade(precise));
  const std::string preciseLine =
      Line(precise.chart,
           {.source = astrocore::ChartSource::kEphemeris, .placeName = {}, .zoneName = {}});
  EXPECT_EQ(preciseLine, Rewritten(preciseLine));

  std::mt19937 random(5);
  for (int i = 0; i < 200; ++i) {
    const astrocore::ChartInput input{double(1 + random() % 28),
                                      double(1 + random() % 12),
                                      double(-3000 + random() % 6000),
                                      (random() % 2400) / 100.0,
                                      (static_cast<int>(random() % 2800) - 1400) / 100.0,
                                      (static_cast<int>(random() % 36000) - 18000) / 100.0,
                                      (static_cast<int>(random() % 18000) - 9000) / 100.0};
    const std::string randomLine = Line(astrocore::ComputeChart(input), {});
    ASSERT_EQ(randomLine, Rewritten(randomLine)) << i;
  }
}

// The line, written apart from the indented document, holds the same fields in the same order
// with the same values: for charts from both sources, with a house system and a sidereal
// zodiac asked for, with names, with a value that is not finite, a date that is none and a
// pair of aspects that differ, and with a retrograde body.
TEST(CompactLine, HoldsWhatTheDocumentHolds) {
  std::vector<std::pair<astrocore::ChartRecord, chartjson::ChartFacts>> charts;
  charts.push_back({astrocore::ComputeChart(astrotest::kChartInput1980),
                    {.source = astrocore::ChartSource::kMeanOrbits,
                     .placeName = "București",
                     .zoneName = "Europe/Bucharest"}});
  const astrocore::ChartResult precise =
      astrocore::ComputeChosenChart(astrotest::kChartInput1980, astrocore::ChartSource::kEphemeris);
  ASSERT_TRUE(astrocore::IsMade(precise));
  charts.push_back(
      {precise.chart,
       {.source = astrocore::ChartSource::kEphemeris, .placeName = {}, .zoneName = {}}});
  astrocore::ChartInput polar = astrotest::kChartInput1980;
  polar.placeLatitude = 70.00;
  const astrocore::ChartResult asked = astrocore::ComputeChosenChart(
      polar, astrocore::ChartSource::kEphemeris,
      {.houses = astrocore::HouseSystem::kKoch, .sidereal = astrocore::Ayanamsa::kFaganBradley});
  ASSERT_TRUE(astrocore::IsMade(asked)) << asked.message;
  charts.push_back({asked.chart, {}});
  astrocore::ChartRecord odd = astrocore::ComputeChart(astrotest::kChartInput1980);
  odd.bodyLongitude[astrocore::kVertex] = std::nan("");
  odd.input.day = 1.5;
  odd.input.localTime = 25;
  // A grid that reads otherwise one way round than the other: the second of the pair is
  // written as its own aspect, not as the first's.
  const auto oneWayOnly = [&odd] {
    for (int a = 1; a <= astrocore::kBodyCount; ++a) {
      for (int b = a + 1; b <= astrocore::kBodyCount; ++b) {
        if (const int t = odd.aspectGrid[a][b]; t > 0) {
          odd.aspectGrid[b][a] = t % astrocore::kAspectCount + 1;
          return true;
        }
      }
    }
    return false;
  };
  ASSERT_TRUE(oneWayOnly());
  charts.push_back({odd, {.placeName = "a \"quoted\" \\ name", .zoneName = "bad\xFF"}});
  bool retrograde = false;
  for (const auto& [chart, facts] : charts) {
    for (int body = 1; body <= astrocore::kBodyCount; ++body) {
      retrograde |= chart.bodyMotion[body] == astrocore::BodyMotion::kRetrograde;
    }
    EXPECT_EQ(Rewritten(Line(chart, facts)), Rewritten(chartjson::ChartJsonDocument(chart, facts)));
  }
  EXPECT_TRUE(retrograde) << "no chart shows a retrograde body";
}

// Bytes that are not UTF-8, in a column's name as in its value, become U+FFFD.
TEST(CompactLine, StaysValidUtf8) {
  const astrocore::ChartRecord chart = astrocore::ComputeChart(astrotest::kChartInput1980);
  const std::vector<chartjson::PassedColumn> columns = {{"n\xFFme", "v\xC3"}};
  const std::string line = Line(chart, {}, columns);
  EXPECT_EQ(line, Rewritten(line));
  rapidjson::Document doc;
  doc.Parse(line.c_str(), line.size());
  EXPECT_STREQ(doc["columns"]["n\uFFFDme"].GetString(), "v\uFFFD");
}

}  // namespace
