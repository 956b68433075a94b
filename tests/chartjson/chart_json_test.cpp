// Charts as JSON: the document reads back to the chart's own numbers and to the degrees,
// minutes and seconds the report prints; every aspect of the grid is listed; speeds where the
// ephemeris gives them; passed-through columns and odd values stay valid JSON.
#include "chartjson/chart_json.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "astrocore/chart_source.h"
#include "support/example_1980.h"

namespace {

// Parses with full precision, so each number reads back to the exact double that was written; that
// lets the tests below compare longitudes with EXPECT_EQ instead of a tolerance.
rapidjson::Document Parse(const std::string& text) {
  rapidjson::Document doc;
  // Full precision, as every careful reader parses numbers.
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
  // A failed parse is reported together with the first 200 characters of the text, but the
  // document is still returned, so the calling test goes on.
  EXPECT_FALSE(doc.HasParseError()) << text.substr(0, 200);
  return doc;
}

// The report's body and cusp lines, read back: "Soarele-Direct  10° Capricorn   8` 56"280".
struct ReportedLongitude {
  int degree, minute, second;
};

// Lines lacking either marker are skipped, so the vector holds, in report order, the fifteen body
// lines and then the twelve cusp lines.
std::vector<ReportedLongitude> ReportLongitudes() {
  std::ifstream in(std::string(ASTRO_TEST_DATA_DIR) + "/report_1980.txt", std::ios::binary);
  std::vector<ReportedLongitude> found;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t degree = line.find('\xF8');
    const std::size_t minute = line.find('`');
    if (degree == std::string::npos || minute == std::string::npos) continue;
    ReportedLongitude r{};
    // Each field is the three characters before or after a marker. For example, in "10° Capricorn
    // 8` 56"280" the degree is " 10", giving 10, and the minute is "  8", giving 8.
    r.degree = std::stoi(line.substr(degree - 3, 3));
    r.minute = std::stoi(line.substr(minute - 3, 3));
    // std::stoi stops at the first non-digit, so " 56" followed by a quote gives 56 seconds and
    // the fraction after it is dropped.
    r.second = std::stoi(line.substr(minute + 1, 3));
    found.push_back(r);
  }
  return found;
}

TEST(ChartJson, ReadsBackToTheChartAndTheReportsDegreesMinutesAndSeconds) {
  const astrocore::ChartRecord chart = astrocore::ComputeChart(astrotest::kChartInput1980);
  const rapidjson::Document doc = Parse(chartjson::ChartJsonDocument(chart, {}));
  const std::vector<ReportedLongitude> report = ReportLongitudes();
  // The test requires exactly 27 marked lines; the cusp loop below relies on the twelve cusps
  // coming after the fifteen bodies.
  ASSERT_EQ(report.size(), 27u);  // fifteen bodies, twelve cusps

  const auto& bodies = doc["bodies"];
  ASSERT_EQ(bodies.Size(), 15u);
  for (rapidjson::SizeType i = 0; i < bodies.Size(); ++i) {
    // The chart's arrays start at 1, so JSON entry i belongs to chart index i + 1.
    EXPECT_EQ(bodies[i]["longitude"].GetDouble(), chart.bodyLongitude[i + 1]) << i;
    EXPECT_EQ(bodies[i]["degree"].GetInt(), report[i].degree) << i;
    EXPECT_EQ(bodies[i]["minute"].GetInt(), report[i].minute) << i;
    EXPECT_EQ(bodies[i]["second"].GetInt(), report[i].second) << i;
    EXPECT_EQ(bodies[i]["house"].GetInt(), chart.bodyHouse[i + 1]) << i;
    // The mean orbits give no speeds.
    EXPECT_TRUE(bodies[i]["speed"].IsNull()) << i;
  }
  EXPECT_STREQ(bodies[0]["sign"].GetString(), "Capricorn");
  EXPECT_STREQ(bodies[3]["sign"].GetString(), "Vărsător");
  EXPECT_STREQ(bodies[5]["motion"].GetString(), "retrograde");

  const auto& cusps = doc["cusps"];
  ASSERT_EQ(cusps.Size(), 12u);
  for (rapidjson::SizeType i = 0; i < cusps.Size(); ++i) {
    EXPECT_EQ(cusps[i]["longitude"].GetDouble(), chart.houseCusp[i + 1]) << i;
    // The cusp lines follow the fifteen body lines in the report, so cusp i is at report[15 + i].
    EXPECT_EQ(cusps[i]["degree"].GetInt(), report[15 + i].degree) << i;
    EXPECT_EQ(cusps[i]["minute"].GetInt(), report[15 + i].minute) << i;
    EXPECT_EQ(cusps[i]["second"].GetInt(), report[15 + i].second) << i;
  }
}

TEST(ChartJson, TheInputTheInstantAndEveryAspect) {
  const astrocore::ChartRecord chart = astrocore::ComputeChart(astrotest::kChartInput1980);
  const rapidjson::Document doc =
      Parse(chartjson::ChartJsonDocument(chart, {.source = astrocore::ChartSource::kMeanOrbits,
                                                 .placeName = "București",
                                                 .zoneName = "Europe/Bucharest"}));
  EXPECT_STREQ(doc["format"].GetString(), "astrograma-chart");
  const auto& input = doc["input"];
  EXPECT_STREQ(input["date"].GetString(), "1980-01-01");
  EXPECT_STREQ(input["localTime"].GetString(), "12:00:00");
  EXPECT_STREQ(input["place"]["name"].GetString(), "București");
  // The place comes out in decimal degrees: 44°26' is 44 + 26/60, about 44.4333.
  EXPECT_NEAR(input["place"]["latitude"].GetDouble(), 44 + 26 / 60.0, 1e-12);
  EXPECT_NEAR(input["place"]["longitude"].GetDouble(), 26 + 6 / 60.0, 1e-12);
  EXPECT_EQ(input["zone"]["hoursEast"].GetDouble(), 2);
  EXPECT_STREQ(input["zone"]["name"].GetString(), "Europe/Bucharest");
  EXPECT_STREQ(input["mode"].GetString(), "mean-orbits");
  // The typed longitude stays in its typed notation and sign, -26.06, while the place's longitude
  // above is written as +26.1.
  EXPECT_EQ(input["typed"]["longitude"].GetDouble(), -26.06);
  // 1 January 1980, 10.00 UT.
  EXPECT_NEAR(doc["julianDayUt"].GetDouble(), 2444239.5 + 10 / 24.0, 1e-9);
  EXPECT_EQ(doc["siderealTime"].GetDouble(), chart.siderealTime);

  // Both (a, b) and (b, a) are counted, so the aspects array must hold one entry for each positive
  // cell of the grid, not one for each unordered pair.
  int gridAspects = 0;
  for (int a = 1; a <= astrocore::kBodyCount; ++a) {
    for (int b = 1; b <= astrocore::kBodyCount; ++b) gridAspects += chart.aspectGrid[a][b] > 0;
  }
  const auto& aspects = doc["aspects"];
  ASSERT_EQ(static_cast<int>(aspects.Size()), gridAspects);
  EXPECT_STREQ(aspects[0]["first"].GetString(), "sun");
  EXPECT_STREQ(aspects[0]["second"].GetString(), "moon");
  EXPECT_STREQ(aspects[0]["aspect"].GetString(), "Opozitie");
  EXPECT_EQ(aspects[0]["angle"].GetInt(), 180);
  EXPECT_LE(aspects[0]["orb"].GetDouble(), 17);
}

TEST(ChartJson, SpeedsComeWithTheEphemeris) {
  // ComputeChosenChart can fail, so IsMade is checked before its chart is used.
  const astrocore::ChartResult made =
      astrocore::ComputeChosenChart(astrotest::kChartInput1980, astrocore::ChartSource::kEphemeris);
  ASSERT_TRUE(astrocore::IsMade(made));
  const rapidjson::Document doc = Parse(chartjson::ChartJsonDocument(
      made.chart, {.source = astrocore::ChartSource::kEphemeris, .placeName = {}, .zoneName = {}}));
  const auto& bodies = doc["bodies"];
  EXPECT_NEAR(bodies[0]["speed"].GetDouble(), 1.02, 0.01);  // the Sun in January
  // Entry 10 (the Ascendant) has no speed even with the ephemeris and is written as null.
  EXPECT_TRUE(bodies[10]["speed"].IsNull());                // the Ascendant
  EXPECT_STREQ(doc["input"]["mode"].GetString(), "ephemeris");
}

// The house system and the zodiac by their command-line words; a default chart has the
// chart's own Placidus cusps, asked for by nobody, in the tropical zodiac.
TEST(ChartJson, TheHouseSystemAndTheZodiac) {
  // With default facts, "asked" is null and the chart's own house system is reported as used.
  const rapidjson::Document plain = Parse(chartjson::ChartJsonDocument(
      astrocore::ComputeChart(astrotest::kChartInput1980), chartjson::ChartFacts{}));
  EXPECT_TRUE(plain["houses"]["asked"].IsNull());
  EXPECT_STREQ(plain["houses"]["used"].GetString(), "placidus");
  EXPECT_FALSE(plain["houses"]["fellBack"].GetBool());
  EXPECT_STREQ(plain["zodiac"]["kind"].GetString(), "tropical");
  EXPECT_FALSE(plain["zodiac"].HasMember("ayanamsa"));

  astrocore::ChartInput polar = astrotest::kChartInput1980;
  // At latitude 70, Koch is asked for but Porphyry cusps are used, and fellBack records the
  // switch.
  polar.placeLatitude = 70.00;
  const astrocore::ChartResult made = astrocore::ComputeChosenChart(
      polar, astrocore::ChartSource::kMeanOrbits,
      {.houses = astrocore::HouseSystem::kKoch, .sidereal = astrocore::Ayanamsa::kFaganBradley});
  ASSERT_TRUE(astrocore::IsMade(made)) << made.message;
  const rapidjson::Document doc =
      Parse(chartjson::ChartJsonDocument(made.chart, chartjson::ChartFacts{}));
  EXPECT_STREQ(doc["houses"]["asked"].GetString(), "koch");
  EXPECT_STREQ(doc["houses"]["used"].GetString(), "porphyry");
  EXPECT_TRUE(doc["houses"]["fellBack"].GetBool());
  EXPECT_STREQ(doc["zodiac"]["kind"].GetString(), "sidereal");
  EXPECT_STREQ(doc["zodiac"]["ayanamsa"].GetString(), "fagan-bradley");
  EXPECT_EQ(doc["zodiac"]["degrees"].GetDouble(), made.chart.zodiac.ayanamsaDegrees);
  EXPECT_NEAR(doc["zodiac"]["degrees"].GetDouble(), 24.5, 0.1);  // in 1980
  // The written longitude is the chart's stored value, taken as it is without any further change
  // for the zodiac.
  EXPECT_EQ(doc["bodies"][0]["longitude"].GetDouble(), made.chart.bodyLongitude[1]);
}

// The typed date and time as text, with a sign and four digits or more for the year, and
// null for a time beyond the day.
TEST(ChartJson, TheDateAndTheTimeAsText) {
  const struct {
    // The third decimal of the time is tenths of a minute. So 14.305 is 14 h 30.5 min, giving
    // 14:30:30, and 0.001 is 0.1 min, giving 00:00:06.
    double day, month, year, localTime;
    const char* date;
    const char* time;  // nullptr for null
  } cases[] = {
      {1, 1, 1980, 12.00, "1980-01-01", "12:00:00"},
      {15, 3, -44, 14.305, "-0044-03-15", "14:30:30"},
      {31, 12, 9999, 23.595, "9999-12-31", "23:59:30"},
      {5, 7, 12345, 0.001, "12345-07-05", "00:00:06"},
      {9, 10, 0, 0, "0000-10-09", "00:00:00"},
      {1, 1, -1, 24, "-0001-01-01", nullptr},
  };
  for (const auto& c : cases) {
    // Each case recomputes the 1980 chart and overwrites only its typed input, so the only thing
    // that varies is how the input is written.
    astrocore::ChartRecord chart = astrocore::ComputeChart(astrotest::kChartInput1980);
    chart.input.day = c.day;
    chart.input.month = c.month;
    chart.input.year = c.year;
    chart.input.localTime = c.localTime;
    std::string line;
    chartjson::AppendChartJson(line, chart, {});
    const rapidjson::Document doc = Parse(line);
    EXPECT_STREQ(doc["input"]["date"].GetString(), c.date);
    if (c.time == nullptr) {
      EXPECT_TRUE(doc["input"]["localTime"].IsNull()) << c.date;
    } else {
      EXPECT_STREQ(doc["input"]["localTime"].GetString(), c.time);
    }
  }
}

TEST(ChartJson, OneLineWithColumnsAndOddValuesStaysValid) {
  astrocore::ChartRecord chart = astrocore::ComputeChart(astrotest::kChartInput1980);
  // JSON has no NaN, so the NaN longitude must come out as null. The Vertex is entry 12 of the
  // bodies array.
  chart.bodyLongitude[astrocore::kVertex] = std::nan("");
  // A day that is not a whole number makes the whole date null rather than text.
  chart.input.day = 1.5;
  const chartjson::PassedColumn columns[] = {
      {"id", "17"}, {"name", "Ana \"Mia\", a\\b"}, {"bad", "\xFF\xFE"}, {"tab", "a\tb\nc"}};
  std::string line;
  chartjson::AppendChartJson(line, chart, {}, columns);
  // The newline inside the "tab" column is escaped, so the output stays on a single line.
  EXPECT_EQ(line.find('\n'), std::string::npos);
  const rapidjson::Document doc = Parse(line);
  EXPECT_STREQ(doc["columns"]["name"].GetString(), "Ana \"Mia\", a\\b");
  EXPECT_STREQ(doc["columns"]["tab"].GetString(), "a\tb\nc");
  // Each byte that is not UTF-8 becomes its own U+FFFD, so two bytes give two replacement
  // characters.
  EXPECT_STREQ(doc["columns"]["bad"].GetString(), "\uFFFD\uFFFD");
  EXPECT_TRUE(doc["bodies"][12]["longitude"].IsNull());
  EXPECT_TRUE(doc["input"]["date"].IsNull());
}

}  // namespace
