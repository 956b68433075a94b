// natalchart --transits and --synastry end to end: the transits' bodies are the chart of
// their moment, a chart against its own saved JSON has every body conjunct itself, wrong
// values end before any question, and the fifth screen and the saved JSON's "second" join
// the saved set.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/example_1980.h"
#include "support/files.h"
#include "support/indexed_png.h"
#include "support/run_program.h"

namespace {

using astrotest::ProgramRun;
using astrotest::TempFolder;

ProgramRun RunNatal(const std::vector<std::string>& options, const std::string& answers,
                    const std::string& keys = "32,32,32,32,32") {
  std::vector<std::string> command = {ASTRO_NATALCHART_EXE};
  command.insert(command.end(), options.begin(), options.end());
  return astrotest::RunProgram(
      {.command = command, .input = answers, .keys = keys, .snapshots = true});
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines after the first that starts with `from`, up to the next that starts with `to`.
std::vector<std::string> Between(const std::string& text, const std::string& from,
                                 const std::string& to) {
  std::vector<std::string> found;
  bool inside = false;
  for (const std::string& line : Lines(text)) {
    if (inside && line.starts_with(to)) return found;
    if (inside) found.push_back(line);
    if (!inside && line.starts_with(from)) inside = true;
  }
  return {};
}

rapidjson::Document ParsedJson(const std::string& text) {
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
  EXPECT_FALSE(doc.HasParseError());
  return doc;
}

// natalchart.json of a run's folder, with the run's options and answers.
std::string SavedJson(const std::string& folder, std::vector<std::string> options,
                      const std::string& answers, const std::string& keys) {
  options.push_back("--save=" + folder);
  options.push_back("--format=json");
  const ProgramRun run = RunNatal(options, answers, keys);
  EXPECT_EQ(run.status, 0) << run.err;
  return astrotest::ReadFileText(folder + "/natalchart.json");
}

// A file with a second chart is the file without one, then "second" as its last member.
void ExpectNatalFileThenSecond(const std::string& withSecond, const std::string& natalOnly,
                               const std::string& kind) {
  const std::string closing = "\n}\n";
  ASSERT_TRUE(natalOnly.ends_with(closing));
  const std::string natalMembers = natalOnly.substr(0, natalOnly.size() - closing.size());
  EXPECT_EQ(withSecond.substr(0, natalMembers.size()), natalMembers);
  EXPECT_EQ(withSecond.substr(natalMembers.size())
                .find(",\n  \"second\": {\n    \"kind\": \"" + kind + "\",\n    \"chart\": {"),
            0u);
}

// The longitude of each body of a chart's "bodies", by body key.
std::map<std::string, double> LongitudesByKey(const rapidjson::Value& chart) {
  std::map<std::string, double> longitudes;
  for (const auto& body : chart["bodies"].GetArray()) {
    longitudes[body["body"].GetString()] = body["longitude"].GetDouble();
  }
  return longitudes;
}

// The saved transits are the chart their moment's run saves, with the natal run's facts,
// and their aspects are the report section's lines, in order; the natal part of the file
// is the file of a run without the option.
TEST(NatalTransits, SavedJsonHoldsTheMomentsChartAndTheSectionsAspects) {
  const std::vector<std::vector<std::string>> optionSets = {
      {},
      {"--tz=Europe/Bucharest", "--precise"},  // a zone by name; speeds from the ephemeris
      {"--sidereal=lahiri", "--houses=koch"},
  };
  const TempFolder temp("astro-transits-json");
  for (const std::vector<std::string>& options : optionSets) {
    const std::string shown = options.empty() ? "no options" : options[0];
    SCOPED_TRACE(shown);
    std::vector<std::string> withTransits = options;
    withTransits.push_back("--transits=1990-07-15T15:07");
    withTransits.push_back("--save=" + temp.Path() + "/transits");
    withTransits.push_back("--format=json");
    const ProgramRun run = RunNatal(withTransits, astrotest::kNatalAnswers1980);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string saved = astrotest::ReadFileText(temp.Path() + "/transits/natalchart.json");
    const std::string moment = SavedJson(temp.Path() + "/moment", options,
                                         "15\n7\n1990\n15.07\n0\n-26.06\n44.26\n", "32,32,32,32");
    const std::string natal =
        SavedJson(temp.Path() + "/natal", options, astrotest::kNatalAnswers1980, "32,32,32,32");
    ExpectNatalFileThenSecond(saved, natal, "transits");

    const rapidjson::Document doc = ParsedJson(saved);
    ASSERT_TRUE(doc.HasMember("second"));
    const rapidjson::Value& second = doc["second"];
    EXPECT_TRUE(second["chart"] == ParsedJson(moment));

    // "Marte (tranzit) cu Soarele (natal) este in Trigon (120)" of each entry, by the names
    // the charts' bodies have.
    std::map<std::string, std::string> names;
    for (const auto& body : doc["bodies"].GetArray()) {
      names[body["body"].GetString()] = body["name"].GetString();
    }
    const std::map<std::string, double> transiting = LongitudesByKey(second["chart"]);
    const std::map<std::string, double> natalBodies = LongitudesByKey(doc);
    std::vector<std::string> lines;
    for (const auto& aspect : second["aspects"].GetArray()) {
      const std::string first = aspect["first"].GetString();
      const std::string natalBody = aspect["second"].GetString();
      lines.push_back(names[first] + " (tranzit) cu " + names[natalBody] + " (natal) este in " +
                      aspect["aspect"].GetString() + " (" +
                      std::to_string(aspect["angle"].GetInt()) + ")");
      // The distance is between the transiting body and the natal one.
      double apart = std::fabs(transiting.at(first) - natalBodies.at(natalBody));
      if (apart > 180) apart = 360 - apart;
      EXPECT_NEAR(aspect["distance"].GetDouble(), apart, 1e-9) << lines.back();
      EXPECT_NEAR(aspect["orb"].GetDouble(), std::fabs(apart - aspect["angle"].GetDouble()), 1e-9)
          << lines.back();
    }
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(lines, Between(run.out, "-ASPECTE TRANZIT-NATAL", "-GATA-"));
  }
}

// The transits at a moment are the bodies a natal chart of that moment has, in the same zone
// and with the same source, house system and zodiac.
TEST(NatalTransits, BodiesAreTheNatalChartOfTheirMoment) {
  const std::vector<std::vector<std::string>> optionSets = {
      {},
      {"--tz=Europe/Bucharest"},  // natal in winter time, transits in summer time
      {"--precise"},
      {"--sidereal=lahiri", "--houses=koch"},
  };
  for (const std::vector<std::string>& options : optionSets) {
    const std::string shown = options.empty() ? "no options" : options[0];
    SCOPED_TRACE(shown);
    std::vector<std::string> withTransits = options;
    withTransits.push_back("--transits=1990-07-15T15:07");
    const ProgramRun transits = RunNatal(withTransits, astrotest::kNatalAnswers1980);
    const ProgramRun moment = RunNatal(options, "15\n7\n1990\n15.07\n0\n-26.06\n44.26\n");
    ASSERT_EQ(transits.status, 0) << transits.err;
    ASSERT_EQ(moment.status, 0) << moment.err;
    const std::vector<std::string> section =
        Between(transits.out, "-TRANZITE 15.07.1990 ora 15.07 ", "-ASPECTE TRANZIT-NATAL");
    ASSERT_EQ(section.size(), 15u) << transits.out;
    EXPECT_EQ(section, Between(moment.out, "-PLANETELE-", "-CASELE-"));
    // The natal report before the section is the one without the option.
    const ProgramRun plain = RunNatal(options, astrotest::kNatalAnswers1980, "32,32,32,32");
    EXPECT_EQ(Between(transits.out, "-PLANETELE-", "-TRANZITE"),
              Between(plain.out, "-PLANETELE-", "-GATA-"));
  }
}

// A chart against its own saved chart: the section's bodies are the report's, every body is
// conjunct itself, and the natal screens are those of a run without the option.
TEST(NatalSynastry, AChartWithItsOwnJsonHasEveryBodyConjunctItself) {
  const TempFolder temp("astro-synastry");
  const std::string folder = temp.Path() + "/ana";
  const ProgramRun saved =
      RunNatal({"--save=" + folder, "--format=json"}, astrotest::kNatalAnswers1980, "32,32,32,32");
  ASSERT_EQ(saved.status, 0) << saved.err;
  const ProgramRun run =
      RunNatal({"--synastry=" + folder + "/natalchart.json"}, astrotest::kNatalAnswers1980);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> bodies =
      Between(run.out, "-SINASTRIE 01.01.1980 ora 12.00, long. -26.06 lat. 44.26",
              "-ASPECTE PARTENER-NATAL");
  EXPECT_EQ(bodies, Between(run.out, "-PLANETELE-", "-CASELE-"));
  const std::vector<std::string> aspects = Between(run.out, "-ASPECTE PARTENER-NATAL", "-GATA-");
  const char* names[] = {"Soarele", "Luna",         "Mercur",          "Venus",
                         "Marte",   "Jupiter",      "Saturn",          "Uranus",
                         "Neptun",  "Pluton",       "Ascendent",       "Mijlocul cerului",
                         "Vertex",  "Crugul Lunii", "Partea norocului"};
  for (const char* name : names) {
    const std::string line =
        std::string(name) + " (partener) cu " + name + " (natal) este in Conjunctie (0)";
    EXPECT_NE(std::find(aspects.begin(), aspects.end(), line), aspects.end()) << line;
  }

  ASSERT_EQ(run.snapshots.size(), 5u);
  for (int n = 1; n <= 4; ++n) {
    astrotest::IndexedImage a;
    astrotest::IndexedImage b;
    ASSERT_TRUE(astrotest::ReadSnapshot(run, n, a));
    ASSERT_TRUE(astrotest::ReadSnapshot(saved, n, b));
    EXPECT_TRUE(a.pixels == b.pixels) << "screen " << n;
  }
}

// A chart against its own saved JSON saves that chart whole as "second", with one
// conjunction at distance 0 between each body and itself.
TEST(NatalSynastry, SavedJsonHoldsThePartnersChartAndItsAspects) {
  const TempFolder temp("astro-synastry-json");
  // A place by name, so that the read chart brings its place's and zone's names.
  const char* answers = "1\n1\n1980\n12.00\n";
  const std::string own =
      SavedJson(temp.Path() + "/ana", {"--place=Bucuresti"}, answers, "32,32,32,32");
  ASSERT_FALSE(own.empty());
  const std::string saved =
      SavedJson(temp.Path() + "/both",
                {"--place=Bucuresti", "--synastry=" + temp.Path() + "/ana/natalchart.json"},
                answers, "32,32,32,32,32");
  ExpectNatalFileThenSecond(saved, own, "synastry");
  const rapidjson::Document doc = ParsedJson(saved);
  ASSERT_TRUE(doc.HasMember("second"));
  const rapidjson::Value& second = doc["second"];
  EXPECT_STREQ(second["kind"].GetString(), "synastry");
  // The read chart as it was saved, its place's and zone's names with it.
  EXPECT_TRUE(second["chart"]["input"]["place"]["name"].IsString());
  EXPECT_TRUE(second["chart"] == ParsedJson(own));

  int selfConjunctions = 0;
  for (const auto& aspect : second["aspects"].GetArray()) {
    if (std::string(aspect["first"].GetString()) != aspect["second"].GetString()) continue;
    ++selfConjunctions;
    EXPECT_STREQ(aspect["aspect"].GetString(), "Conjunctie") << aspect["first"].GetString();
    EXPECT_EQ(aspect["distance"].GetDouble(), 0.0) << aspect["first"].GetString();
    EXPECT_EQ(aspect["orb"].GetDouble(), 0.0) << aspect["first"].GetString();
  }
  EXPECT_EQ(selfConjunctions, 15);
}

// A wrong value is one line and status 2 before any question.
TEST(NatalSecondChart, WrongValuesEndBeforeAnyQuestion) {
  const TempFolder temp("astro-second-bad");
  const std::string notJson = temp.Path() + "/notes.json";
  const std::string otherJson = temp.Path() + "/other.json";
  ASSERT_TRUE(astrotest::WriteFileText(notJson, "Ziua=1\n"));
  ASSERT_TRUE(astrotest::WriteFileText(otherJson, "{\"format\": \"something\", \"version\": 1}"));
  const struct {
    std::vector<std::string> options;
    const char* said;
  } cases[] = {
      {{"--transits=tomorrow"}, "--transits wants now, YYYY-MM-DD or YYYY-MM-DDTHH:MM"},
      {{"--transits="}, "--transits wants now"},
      {{"--transits=2026-02-29"}, "--transits wants a date of the charts"},
      {{"--transits=2026-01-01T25:00"}, "--transits wants a time"},
      {{"--synastry=" + temp.Path() + "/missing.json"}, "missing.json: No such file"},
      {{"--synastry=" + temp.Path()}, "is not a file"},
      {{"--synastry=" + notJson}, "notes.json: not a JSON document"},
      {{"--synastry=" + otherJson}, "other.json: not a chart saved by natalchart"},
      {{"--transits=now", "--synastry=" + otherJson}, "other.json"},
      {{"--transits=now", "--transits=now", "--synastry=/dev/null"}, "not a file"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunNatal(c.options, astrotest::kNatalAnswers1980);
    EXPECT_EQ(run.status, 2) << c.said;
    EXPECT_EQ(run.out, "") << c.said;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.starts_with("natalchart: --")) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
  const TempFolder saved("astro-second-json");
  const ProgramRun json = RunNatal({"--save=" + saved.Path(), "--format=json"},
                                   astrotest::kNatalAnswers1980, "32,32,32,32");
  ASSERT_EQ(json.status, 0) << json.err;
  const ProgramRun both =
      RunNatal({"--transits=now", "--synastry=" + saved.Path() + "/natalchart.json"}, "");
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.out, "");
  EXPECT_EQ(both.err,
            "natalchart: --transits and --synastry exclude each other (see 'natalchart --help')\n");
}

// The fifth screen is kept as the others are, in each kind asked for, and the saved report
// holds the section.
TEST(NatalTransits, SaveKeepsTheFifthScreenAndTheSection) {
  const TempFolder temp("astro-transits-save");
  const std::string folder = temp.Path() + "/ana";
  const ProgramRun run = RunNatal({"--save=" + folder, "--format=png,svg,pdf", "--transits=now"},
                                  astrotest::kNatalAnswers1980);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> files = astrotest::FolderFiles(folder);
  for (const char* name : {"natalchart-5-transits.png", "natalchart-5-transits.svg",
                           "natalchart-4-angles.png", "natalchart.pdf"}) {
    EXPECT_NE(std::find(files.begin(), files.end(), name), files.end()) << name;
  }
  ASSERT_EQ(run.snapshots.size(), 5u);
  astrotest::IndexedImage saved;
  astrotest::IndexedImage shown;
  ASSERT_TRUE(astrotest::ReadIndexedPng(folder + "/natalchart-5-transits.png", saved));
  ASSERT_TRUE(astrotest::ReadSnapshot(run, 5, shown));
  EXPECT_TRUE(saved.pixels == shown.pixels);
  const std::string report = astrotest::ReadFileText(folder + "/natalchart-report.txt");
  EXPECT_NE(report.find("\n-TRANZITE "), std::string::npos);
  EXPECT_NE(report.find(" (tranzit) cu "), std::string::npos);
  EXPECT_TRUE(report.ends_with("-GATA-----------------------------\n"));

  // A later run without a second chart takes the fifth screen away with the rest of the set.
  const ProgramRun plain = RunNatal({"--save=" + folder}, astrotest::kNatalAnswers1980);
  ASSERT_EQ(plain.status, 0) << plain.err;
  const std::vector<std::string> after = astrotest::FolderFiles(folder);
  EXPECT_EQ(std::find(after.begin(), after.end(), "natalchart-5-transits.png"), after.end());
}

}  // namespace
