// Charts read back from their JSON: the same chart as was saved, and anything that is not
// such a chart refused in one line, without waiting on a FIFO.
#include "chartjson/chart_json_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include "astrocore/chart_source.h"
#include "support/example_1980.h"
#include "support/files.h"

namespace {

// The longitudes, cusps and input fields must match exactly, so the JSON round trip has to give
// back the same doubles. Speeds are compared only on whether each is NaN. A speed present on one
// side and NaN on the other fails, while two differing finite speeds pass.
void ExpectSameChart(const astrocore::ChartRecord& a, const astrocore::ChartRecord& b) {
  for (int body = 1; body <= astrocore::kBodyCount; ++body) {
    EXPECT_EQ(a.bodyLongitude[body], b.bodyLongitude[body]) << body;
    EXPECT_EQ(a.bodyMotion[body], b.bodyMotion[body]) << body;
    EXPECT_EQ(a.bodyHouse[body], b.bodyHouse[body]) << body;
    EXPECT_EQ(std::isnan(a.bodySpeed[body]), std::isnan(b.bodySpeed[body])) << body;
  }
  for (int house = 1; house <= astrocore::kHouseCount; ++house) {
    EXPECT_EQ(a.houseCusp[house], b.houseCusp[house]) << house;
  }
  EXPECT_EQ(a.aspectGrid, b.aspectGrid);
  EXPECT_EQ(a.input.year, b.input.year);
  EXPECT_EQ(a.input.localTime, b.input.localTime);
  EXPECT_EQ(a.input.placeLongitude, b.input.placeLongitude);
  EXPECT_EQ(a.input.zoneDifference, b.input.zoneDifference);
  EXPECT_EQ(a.siderealTime, b.siderealTime);
}

// The chart is computed from each of the two sources, written with its facts and read back. The
// source, and place and zone names that include a non-ASCII letter, must come back unchanged.
TEST(ChartJsonReader, ReadsBackTheChartThatWasSaved) {
  for (const astrocore::ChartSource source :
       {astrocore::ChartSource::kMeanOrbits, astrocore::ChartSource::kEphemeris}) {
    const astrocore::ChartResult made =
        astrocore::ComputeChosenChart(astrotest::kChartInput1980, source);
    // A failed computation stops this source's round of checks before the reader is tried.
    ASSERT_TRUE(astrocore::IsMade(made));
    const chartjson::ChartFacts facts{
        .source = source, .placeName = "București", .zoneName = "Europe/Bucharest"};
    const chartjson::ChartRead read =
        chartjson::ReadChartJson(chartjson::ChartJsonDocument(made.chart, facts));
    ASSERT_TRUE(read.ok) << read.problem;
    ExpectSameChart(read.chart, made.chart);
    EXPECT_EQ(read.facts.source, source);
    EXPECT_EQ(read.facts.placeName, "București");
    EXPECT_EQ(read.facts.zoneName, "Europe/Bucharest");
  }
}

// A file with a second chart (natalchart's with --transits or --synastry) is its natal
// chart: the second one, of another moment and place, is left aside.
TEST(ChartJsonReader, AFileWithASecondChartIsItsNatalChart) {
  const astrocore::ChartRecord natal = astrocore::ComputeChart(astrotest::kChartInput1980);
  astrocore::ChartInput later = astrotest::kChartInput1980;
  later.year = 1990;
  later.placeLatitude = -33.52;
  // The partner chart differs in its moment and its latitude. It is written with another source
  // and place, and no zone name.
  const astrocore::ChartRecord partner = astrocore::ComputeChart(later);
  const chartjson::ChartFacts natalFacts{.source = astrocore::ChartSource::kMeanOrbits,
                                         .placeName = "București",
                                         .zoneName = "Europe/Bucharest"};
  const chartjson::SecondChartJson second{
      .kind = chartjson::kSynastryKind,
      .chart = partner,
      .facts = {
          .source = astrocore::ChartSource::kEphemeris, .placeName = "Sydney", .zoneName = {}}};
  const chartjson::ChartRead read =
      chartjson::ReadChartJson(chartjson::ChartJsonDocument(natal, natalFacts, &second));
  // The read returns the natal chart and the natal facts, not the second chart's.
  ASSERT_TRUE(read.ok) << read.problem;
  ExpectSameChart(read.chart, natal);
  EXPECT_EQ(read.facts.source, natalFacts.source);
  EXPECT_EQ(read.facts.placeName, natalFacts.placeName);
  EXPECT_EQ(read.facts.zoneName, natalFacts.zoneName);
}

// The house system and the zodiac read back as saved; a file written before they were saved
// has the chart's own Placidus cusps in the tropical zodiac.
TEST(ChartJsonReader, ReadsBackTheHouseSystemAndTheZodiac) {
  // Latitude 70 lies within the polar circle, which is where the chosen house system can fall
  // back.
  astrocore::ChartInput polar = astrotest::kChartInput1980;
  polar.placeLatitude = 70.00;
  const struct {
    astrocore::ChartInput input;
    astrocore::ChartSource source;
    std::optional<astrocore::HouseSystem> houses;
    std::optional<astrocore::Ayanamsa> sidereal;
    bool fellBack;
  } cases[] = {
      {astrotest::kChartInput1980, astrocore::ChartSource::kMeanOrbits,
       astrocore::HouseSystem::kWholeSign, astrocore::Ayanamsa::kLahiri, false},
      {polar, astrocore::ChartSource::kMeanOrbits, astrocore::HouseSystem::kKoch, std::nullopt,
       true},
      // The polar precise chart's own Placidus cusps are the library's Porphyry.
      {polar, astrocore::ChartSource::kEphemeris, std::nullopt, astrocore::Ayanamsa::kRaman, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.placeLatitude);
    // A nullopt option leaves that choice at its default, so the third case asks for no house
    // system at all.
    astrocore::ChartOptions options;
    options.houses = c.houses;
    options.sidereal = c.sidereal;
    const astrocore::ChartResult made = astrocore::ComputeChosenChart(c.input, c.source, options);
    ASSERT_TRUE(astrocore::IsMade(made)) << made.message;
    const chartjson::ChartRead read = chartjson::ReadChartJson(chartjson::ChartJsonDocument(
        made.chart, {.source = c.source, .placeName = {}, .zoneName = {}}));
    ASSERT_TRUE(read.ok) << read.problem;
    ExpectSameChart(read.chart, made.chart);
    EXPECT_EQ(read.chart.houses.asked, made.chart.houses.asked);
    EXPECT_EQ(read.chart.houses.used, made.chart.houses.used);
    // `fellBack` is checked against the case's expected value, not only against the made chart, so
    // the fallback itself is pinned.
    EXPECT_EQ(read.chart.houses.fellBack, c.fellBack);
    // The read zodiac's ayanamsa equals the one asked for, and nullopt stands for the tropical
    // zodiac.
    EXPECT_EQ(read.chart.zodiac.ayanamsa, c.sidereal);
    EXPECT_EQ(read.chart.zodiac.ayanamsaDegrees, made.chart.zodiac.ayanamsaDegrees);
  }
  const astrocore::ChartRecord sidereal =
      astrocore::ComputeChosenChart(
          astrotest::kChartInput1980, astrocore::ChartSource::kMeanOrbits,
          {.houses = astrocore::HouseSystem::kKoch, .sidereal = astrocore::Ayanamsa::kLahiri})
          .chart;
  // The saved document is cut down to the form without the house and zodiac objects.
  std::string older = chartjson::ChartJsonDocument(sidereal, {});
  for (const char* field : {"\"houses\"", "\"zodiac\""}) {
    const std::size_t start = older.find(field);
    ASSERT_NE(start, std::string::npos);
    // The cut runs from the key to the first `}` after it, plus 3 characters. For a key at 100 and
    // `}` at 180 it erases 83 characters, through 182. This holds only while each object has no
    // nested braces and is followed by a comma and a one-character line end.
    older.erase(start, older.find('}', start) + 3 - start);  // the object, its comma, a line end
  }
  const chartjson::ChartRead read = chartjson::ReadChartJson(older);
  // On failure, the start of the edited text is printed to show what the reader saw.
  ASSERT_TRUE(read.ok) << read.problem << "\n" << older.substr(0, 1200);
  // Without the objects, the reader assumes nothing was asked, Placidus was used, and the zodiac
  // is tropical.
  EXPECT_FALSE(read.chart.houses.asked.has_value());
  EXPECT_EQ(read.chart.houses.used, astrocore::HouseSystem::kPlacidus);
  EXPECT_FALSE(read.chart.zodiac.ayanamsa.has_value());
  // The longitudes are still taken as saved, here sidereal ones, with nothing converted on
  // reading.
  EXPECT_EQ(read.chart.bodyLongitude[astrocore::kSun], sidereal.bodyLongitude[astrocore::kSun]);
}

// Each case breaks one thing in a good document and expects the exact problem text.
TEST(ChartJsonReader, RefusesWhatIsNoChart) {
  const std::string good = chartjson::ChartJsonDocument(
      astrocore::ComputeChart(astrotest::kChartInput1980), chartjson::ChartFacts{});
  // Only the first occurrence of `from` is replaced. Each `from` must occur in `good`; otherwise
  // find gives npos and replace throws std::out_of_range, failing the test.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // A longitude of 400 and a house of 13 are out of range. `asked: 7` and `fellBack: 0` have the
  // wrong JSON types. Half of a good document is not JSON at all.
  const struct {
    std::string text;
    const char* why;
  } cases[] = {
      {"", "not a JSON document"},
      {"[1, 2]", "not a JSON document"},
      {"{\"format\": \"something else\"}", "not a chart saved by natalchart --format=json"},
      {replaced("\"version\": 1", "\"version\": 2"), "a chart of another format version"},
      {replaced("\"typed\": {", "\"typedx\": {"), "the chart's input is incomplete"},
      {replaced("\"longitude\": 280", "\"longitude\": 400"), "the chart's bodies are incomplete"},
      {replaced("\"house\": 10", "\"house\": 13"), "the chart's bodies are incomplete"},
      {replaced("\"cusps\"", "\"cuspz\""), "the chart's house cusps are incomplete"},
      {replaced("\"used\": \"placidus\"", "\"used\": \"nowhere\""),
       "the chart's house system is unknown"},
      {replaced("\"asked\": null", "\"asked\": 7"), "the chart's house system is unknown"},
      {replaced("\"fellBack\": false", "\"fellBack\": 0"), "the chart's house system is unknown"},
      {replaced("\"kind\": \"tropical\"", "\"kind\": \"lunar\""), "the chart's zodiac is unknown"},
      {replaced("\"kind\": \"tropical\"", "\"kind\": \"sidereal\""),
       "the chart's zodiac is unknown"},
      {good.substr(0, good.size() / 2), "not a JSON document"},
  };
  for (const auto& c : cases) {
    const chartjson::ChartRead read = chartjson::ReadChartJson(c.text);
    EXPECT_FALSE(read.ok) << c.why;
    EXPECT_EQ(read.problem, c.why);
  }
}

// A FIFO and a folder are refused by their kind before any read, so the test cannot block on an
// open FIFO.
TEST(ChartJsonReader, FilesThatAreNoChartFilesAreRefusedWithoutWaiting) {
  const astrotest::TempFolder folder("chart-json-reader");
  const std::string fifo = folder.Path() + "/chart.json";
  // mkfifo returns 0 on success; mode 0600 gives the owner read and write.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(chartjson::ReadChartFile(fifo).problem, fifo + " is not a file");
  EXPECT_EQ(chartjson::ReadChartFile(folder.Path()).problem, folder.Path() + " is not a file");
  const chartjson::ChartRead missing = chartjson::ReadChartFile(folder.Path() + "/none.json");
  EXPECT_FALSE(missing.ok);
  // A missing file reports the system's error message, found here by its wording.
  EXPECT_NE(missing.problem.find("No such file"), std::string::npos) << missing.problem;
  const std::string text = folder.Path() + "/text.json";
  // The temporary stream writes and closes at the end of this statement, before the file is read.
  std::ofstream(text) << "hello";
  // File problems are prefixed with the path, unlike those from ReadChartJson on text.
  EXPECT_EQ(chartjson::ReadChartFile(text).problem, text + ": not a JSON document");
}

}  // namespace
