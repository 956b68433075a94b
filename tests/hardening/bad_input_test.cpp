// The four programs against bad input: the end of input and a non-number at every
// question, a number out of its range at every question of the chart programs, lines of a
// megabyte, every byte value, and forty keys typed ahead. Each run must end by itself and,
// once an answer has failed, write nothing after the question that failed; a number out of
// range silences nothing. A run whose answers were all good ends with status 0 and writes
// nothing to standard error; a failed answer gives status 1 and one line on standard error.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "natalchart/place.h"
#include "support/run_program.h"

namespace {

constexpr auto kRunLimit = std::chrono::seconds(20);
constexpr std::size_t kMegabyte = 1 << 20;

using astrotest::ProgramRun;

// Runs the program headless with the given standard input and key script, killing it
// if it has not ended within kRunLimit.
ProgramRun RunProgram(const char* exe, const std::string& input, const std::string& keys) {
  return astrotest::RunProgram(
      {.command = {exe}, .input = input, .keys = keys, .timeLimit = kRunLimit});
}

std::string Tail(const std::string& text) {
  return text.size() > 200 ? "..." + text.substr(text.size() - 200) : text;
}

void ExpectEndedByItself(const ProgramRun& run) {
  EXPECT_TRUE(run.started);
  EXPECT_FALSE(run.timedOut) << "still running after 20 s";
  EXPECT_TRUE(run.exited) << "ended by signal " << run.signal;
}

void ExpectCleanRun(const ProgramRun& run) {
  ExpectEndedByItself(run);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

// Status 1 and one line on standard error that names the program and says `what`.
void ExpectFailedRun(const ProgramRun& run, const std::string& program, const std::string& what) {
  ExpectEndedByItself(run);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with(program + ": ")) << run.err;
  EXPECT_NE(run.err.find(what), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

// Either outcome, but status and standard error agree.
void ExpectCleanOrFailedRun(const ProgramRun& run, const std::string& program) {
  if (run.status == 0) {
    ExpectCleanRun(run);
  } else {
    ExpectFailedRun(run, program, "");
  }
}

// One question of a dialogue: the text that ends the output when its answer fails, and a
// good answer that leads on to the next question.
struct Question {
  std::string lastOutput;
  std::string goodAnswer;
  bool readsNumber = true;  // false: any line or key is a good answer
  // Numbers the question refuses, with what the error line says the answer may be.
  std::vector<std::pair<std::string, std::string>> outOfRange{};
};

const std::string kDayRange = "a day is a whole number from 1 to 31";
const std::string kMonthRange = "a month is a whole number from 1 to 12";
const std::string kYearRange = "a year is a whole number from -3000 to 3000";
const std::string kTimeRange = "a time is OO.MM with hours 0 to 23 and minutes below 60";
const std::string kLongitudeRange =
    "a longitude is GGG.MM from -180 to 180 degrees with minutes below 60";
const std::string kLatitudeRange =
    "a latitude is GG.MM from -90 to 90 degrees with minutes below 60";
const std::string kStepRange = "a step is -527040 to 527040 minutes, 366 days either way";

const std::vector<std::pair<std::string, std::string>> kDayOutOfRange = {
    {"0", kDayRange}, {"32", kDayRange}, {"99999999999999999999", kDayRange}, {"1.5", kDayRange}};
const std::vector<std::pair<std::string, std::string>> kMonthOutOfRange = {
    {"13", kMonthRange}, {"0", kMonthRange}, {"1.5", kMonthRange}};
const std::vector<std::pair<std::string, std::string>> kYearOutOfRange = {
    {"1e300", kYearRange}, {"3001", kYearRange}, {"-3001", kYearRange}, {"1980.5", kYearRange}};
const std::vector<std::pair<std::string, std::string>> kTimeOutOfRange = {{"25.75", kTimeRange},
                                                                          {"12.99", kTimeRange},
                                                                          {"12.60", kTimeRange},
                                                                          {"24", kTimeRange},
                                                                          {"-0.30", kTimeRange}};
const std::vector<std::pair<std::string, std::string>> kLongitudeOutOfRange = {
    {"-400", kLongitudeRange}, {"180.01", kLongitudeRange}, {"-26.60", kLongitudeRange}};
const std::vector<std::pair<std::string, std::string>> kLatitudeOutOfRange = {
    {"95", kLatitudeRange}, {"44.60", kLatitudeRange}, {"-90.01", kLatitudeRange}};

struct Dialogue {
  const char* name;
  const char* exe;
  std::vector<Question> questions;
};

// The command name, which begins the program's error line.
std::string ProgramOf(const Dialogue& dialogue) {
  return std::filesystem::path(dialogue.exe).filename().string();
}

std::string AllBytes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

std::string PrefixAnswers(const Dialogue& dialogue, std::size_t count) {
  std::string input;
  for (std::size_t i = 0; i < count; ++i) input += dialogue.questions[i].goodAnswer;
  return input;
}

// The natal chart, both ways of giving the place.
Dialogue NatalTyped() {
  return {"natalchart typed place",
          ASTRO_NATALCHART_EXE,
          {{"Ziua=", "1\n", true, kDayOutOfRange},
           {"Luna=", "1\n", true, kMonthOutOfRange},
           {"Anul=", "1980\n", true, kYearOutOfRange},
           {"Ora locala (OO.MM(SS/6)):", "12.00\n", true, kTimeOutOfRange},
           {"Folosesti tabelul ptr. alegerea coordonatelor locului ? (1=Da,0=Nu):", "0\n"},
           {"Longitudinea locului (E-) (GGG.MM):", "-26.06\n", true, kLongitudeOutOfRange},
           {"Latitudinea locului (S-) (GG.MM):", "44.26\n", true, kLatitudeOutOfRange}}};
}

Dialogue NatalTable() {
  const std::string line20 = natalchart::CityListingLine(20, natalchart::kCityTable[19]) + "\n";
  const std::string line40 = natalchart::CityListingLine(40, natalchart::kCityTable[39]) + "\n";
  return {"natalchart city table",
          ASTRO_NATALCHART_EXE,
          {{"Ziua=", "1\n"},
           {"Luna=", "1\n"},
           {"Anul=", "1980\n"},
           {"Ora locala (OO.MM(SS/6)):", "12.00\n"},
           {"Folosesti tabelul ptr. alegerea coordonatelor locului ? (1=Da,0=Nu):", "1\n"},
           {line20, " ", false},
           {line40, "\x1b", false},
           {"Num\x85rul orasului:", "11\n"}}};
}

Dialogue Chartanim() {
  return {"chartanim",
          ASTRO_CHARTANIM_EXE,
          {{"Ziua=", "1\n", true, kDayOutOfRange},
           {"Luna=", "1\n", true, kMonthOutOfRange},
           {"Anul=", "1980\n", true, kYearOutOfRange},
           {"Ora locala (OO.MM(SS/6)):", "12.00\n", true, kTimeOutOfRange},
           {"Intervalul in minute cu care ma deplasez in timp:",
            "60\n",
            true,
            {{"527041", kStepRange}, {"-1e9", kStepRange}}},
           {"Longitudine (E-) (GGG.MM):", "-26.06\n", true, kLongitudeOutOfRange},
           {"Latitudine (S-) (GG.MM):", "44.26\n", true, kLatitudeOutOfRange}}};
}

Dialogue Biorhythm() {
  return {"biorhythm",
          ASTRO_BIORHYTHM_EXE,
          {{"Cum te cheama:", "Ion\n", false},
           {"DATA NASTERII:\nAnul=", "1980\n"},
           {"Luna=", "3\n"},
           {"Ziua=", "15\n"},
           {"DATA CURENTA:\nAnul=", "2024\n"},
           {"Luna=", "1\n"},
           {"Ziua=", "1\n"}}};
}

std::vector<Dialogue> Dialogues() {
  return {NatalTyped(), NatalTable(), Chartanim(), Biorhythm()};
}

class BadInput : public ::testing::TestWithParam<int> {
 protected:
  Dialogue dialogue = Dialogues()[GetParam()];
};

// The whole dialogue answered well runs through with a few keys.
TEST_P(BadInput, GoodAnswersRunThrough) {
  const ProgramRun run = RunProgram(
      dialogue.exe, PrefixAnswers(dialogue, dialogue.questions.size()), "32,0,77,32,32,32");
  ExpectCleanRun(run);
}

// Input ending at a question: nothing is written after that question.
TEST_P(BadInput, EndOfInputAtEveryQuestion) {
  for (std::size_t k = 0; k < dialogue.questions.size(); ++k) {
    SCOPED_TRACE("question " + std::to_string(k + 1));
    const ProgramRun run = RunProgram(dialogue.exe, PrefixAnswers(dialogue, k), "");
    ExpectFailedRun(run, ProgramOf(dialogue), "the input ended at the question");
    EXPECT_TRUE(run.out.ends_with(dialogue.questions[k].lastOutput)) << Tail(run.out);
  }
}

// A non-number, a megabyte-long number, a megabyte of letters and every byte value at each
// numeric question all fail that answer and silence the rest of the run.
TEST_P(BadInput, BadAnswerAtEveryNumericQuestion) {
  const std::vector<std::string> badAnswers = {"12a\n",
                                               "abc 5\n",
                                               std::string(kMegabyte, '7') + "\n",
                                               std::string(kMegabyte, 'x') + "\n",
                                               AllBytes(),
                                               "nan\n",
                                               "1e999\n"};
  for (std::size_t k = 0; k < dialogue.questions.size(); ++k) {
    if (!dialogue.questions[k].readsNumber) continue;
    for (std::size_t b = 0; b < badAnswers.size(); ++b) {
      SCOPED_TRACE("question " + std::to_string(k + 1) + ", bad answer " + std::to_string(b));
      const ProgramRun run =
          RunProgram(dialogue.exe, PrefixAnswers(dialogue, k) + badAnswers[b] + "1\n2\n3\n", "");
      ExpectFailedRun(run, ProgramOf(dialogue), "is not a number");
      EXPECT_TRUE(run.out.ends_with(dialogue.questions[k].lastOutput)) << Tail(run.out);
    }
  }
}

// A number outside its question's range, from a pipe: the run goes on with it as typed and
// writes what a good answer gives (every later question, no note), then fails with one line
// that names the question, the answer and the range.
TEST_P(BadInput, OutOfRangeAnswerAtEveryQuestion) {
  for (std::size_t k = 0; k < dialogue.questions.size(); ++k) {
    for (const auto& [answer, range] : dialogue.questions[k].outOfRange) {
      SCOPED_TRACE("question " + std::to_string(k + 1) + ", answer " + answer);
      std::string input = PrefixAnswers(dialogue, k) + answer + "\n";
      for (std::size_t i = k + 1; i < dialogue.questions.size(); ++i) {
        input += dialogue.questions[i].goodAnswer;
      }
      const ProgramRun run = RunProgram(dialogue.exe, input, "");
      ExpectEndedByItself(run);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, ProgramOf(dialogue) + ": the answer to \"" +
                             dialogue.questions[k].lastOutput + "\" is out of range: \"" + answer +
                             "\" (" + range + ")\n");
      std::size_t at = 0;
      for (const Question& question : dialogue.questions) {
        at = run.out.find(question.lastOutput, at);
        ASSERT_NE(at, std::string::npos) << "not asked: " << question.lastOutput;
      }
      EXPECT_EQ(run.out.find("\x8Cncearc\x85"), std::string::npos) << "a note: " << Tail(run.out);
    }
  }
}

// A megabyte of blanks before a good answer, and a megabyte of text after it on the same
// line, still give that answer: the next question is asked.
TEST_P(BadInput, MegabyteLinesAroundGoodAnswers) {
  for (std::size_t k = 0; k + 1 < dialogue.questions.size(); ++k) {
    const Question& question = dialogue.questions[k];
    if (!question.readsNumber) continue;
    SCOPED_TRACE("question " + std::to_string(k + 1));
    std::string answer = question.goodAnswer;
    answer.pop_back();  // its line end
    const std::vector<std::string> lines = {std::string(kMegabyte, ' ') + answer + "\n",
                                            answer + " " + std::string(kMegabyte, 'z') + "\n"};
    for (const std::string& line : lines) {
      const ProgramRun run = RunProgram(dialogue.exe, PrefixAnswers(dialogue, k) + line, "");
      // The input ends at the next question.
      ExpectFailedRun(run, ProgramOf(dialogue), "the input ended at the question");
      EXPECT_TRUE(run.out.ends_with(dialogue.questions[k + 1].lastOutput)) << Tail(run.out);
    }
  }
}

// Every byte value, 0x00 to 0xFF, in one input after each run of good answers.
TEST_P(BadInput, AllByteValuesAfterEveryQuestion) {
  for (std::size_t k = 0; k <= dialogue.questions.size(); ++k) {
    SCOPED_TRACE("after question " + std::to_string(k));
    const ProgramRun run = RunProgram(dialogue.exe, PrefixAnswers(dialogue, k) + AllBytes(), "");
    ExpectCleanOrFailedRun(run, ProgramOf(dialogue));
  }
}

std::string DialogueName(const ::testing::TestParamInfo<int>& info) {
  std::string name = Dialogues()[info.param].name;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Programs, BadInput, ::testing::Values(0, 1, 2, 3), DialogueName);

// Dates the calendar lacks show only once the year is known; the edges of every range are
// good answers. Both chart programs, from a pipe. The edges lie where the legal time differs
// from the programs' own zone, which a note on standard error would say: there the same
// zone is given as --utc-offset, which keeps the chart and leaves standard error to the
// answers. A refused day in a month of summer time (April) also shows that the note stays
// away after a failed answer.
TEST(ChartDates, DaysBeyondTheMonthFailAndTheEdgesRunThrough) {
  const struct {
    const char* date;        // day, month, year, time
    const char* place;       // longitude, latitude
    const char* refusedDay;  // the day the error line quotes, or none
    const char* range;
    const char* natalZone;  // the longitude's zone as --utc-offset takes it, or none
  } cases[] = {
      {"31\n2\n1985\n12.00\n", "-26.06\n44.26\n", "31", "month 2 of 1985 has 28 days", nullptr},
      {"29\n2\n1900\n12.00\n", "-26.06\n44.26\n", "29", "month 2 of 1900 has 28 days", nullptr},
      {"31\n4\n2024\n12.00\n", "-26.06\n44.26\n", "31", "month 4 of 2024 has 30 days", nullptr},
      {"29\n2\n2000\n23.59\n", "180.00\n-90.00\n", nullptr, nullptr, "-12"},
      {"31\n12\n3000\n0\n", "-180\n90\n", nullptr, nullptr, "+12"},
      {"1\n1\n-3000\n23.595\n", "0\n0\n", nullptr, nullptr, "0"},
  };
  for (const auto& c : cases) {
    for (const std::string program : {"natalchart", "chartanim"}) {
      SCOPED_TRACE(program + " " + c.date);
      const bool natal = program == "natalchart";
      const std::string input = std::string(c.date) + (natal ? "0\n" : "60\n") + c.place;
      std::vector<std::string> command = {natal ? ASTRO_NATALCHART_EXE : ASTRO_CHARTANIM_EXE};
      if (c.natalZone != nullptr) {
        command.push_back("--utc-offset=" + std::string(natal ? c.natalZone : "+2"));
      }
      const ProgramRun run = astrotest::RunProgram(
          {.command = command, .input = input, .keys = "", .timeLimit = kRunLimit});
      if (c.refusedDay == nullptr) {
        ExpectCleanRun(run);
      } else {
        ExpectFailedRun(run, program,
                        std::string("the answer to \"Ziua=\" is out of range: \"") + c.refusedDay +
                            "\" (" + c.range + ")");
      }
    }
  }
}

// Forty codes typed ahead, special keys (0 and a code) and the close box among them.
const char* const kFortyKeys =
    "32,0,75,0,77,0,72,0,80,0,115,0,116,0,107,13,8,65,97,0,59,"
    "42,47,91,93,114,0,71,0,79,0,73,0,81,0,82,0,83,49,255";

std::string ValidAnswers(int dialogue) {
  const Dialogue d = Dialogues()[dialogue];
  return PrefixAnswers(d, d.questions.size());
}

struct KeysCase {
  const char* name;
  const char* exe;
  int dialogue;  // -1: no console dialogue
};

class FortyKeys : public ::testing::TestWithParam<KeysCase> {};

TEST_P(FortyKeys, TypedAheadKeysEndCleanly) {
  const KeysCase& c = GetParam();
  const std::string input = c.dialogue < 0 ? AllBytes() : ValidAnswers(c.dialogue);
  ExpectCleanRun(RunProgram(c.exe, input, kFortyKeys));
  // The same keys with no console input: nothing after the first question.
  const ProgramRun run = RunProgram(c.exe, "", kFortyKeys);
  if (c.dialogue < 0) {
    ExpectCleanRun(run);
  } else {
    ExpectFailedRun(run, c.name, "the input ended at the question");
    EXPECT_TRUE(run.out.ends_with(Dialogues()[c.dialogue].questions[0].lastOutput)) << run.out;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, FortyKeys,
                         ::testing::Values(KeysCase{"natalchart", ASTRO_NATALCHART_EXE, 0},
                                           KeysCase{"chartanim", ASTRO_CHARTANIM_EXE, 2},
                                           KeysCase{"biorhythm", ASTRO_BIORHYTHM_EXE, 3},
                                           KeysCase{"planetarium", ASTRO_PLANETARIUM_EXE, -1}),
                         [](const ::testing::TestParamInfo<KeysCase>& info) {
                           return std::string(info.param.name);
                         });

// A name of a megabyte, or of every byte value but the line end, is taken and drawn.
TEST(BiorhythmInput, HugeAndBinaryNames) {
  std::string binary = AllBytes();
  binary.erase(binary.find('\n'), 1);
  const std::string rest = ValidAnswers(3).substr(std::string("Ion\n").size());
  for (const std::string& name : {std::string(kMegabyte, 'N'), binary}) {
    const ProgramRun run = RunProgram(ASTRO_BIORHYTHM_EXE, name + "\n" + rest, "0,75,0,77");
    ExpectCleanRun(run);
    EXPECT_TRUE(run.out.ends_with("DATA CURENTA:\nAnul=Luna=Ziua=")) << Tail(run.out);
  }
}

// The planetarium reads no console: every byte on its input and a megabyte line change
// nothing, and its frame loop ends at the Esc that follows the last scripted key.
TEST(PlanetariumInput, IgnoresConsoleBytes) {
  for (const std::string& input : {std::string(), AllBytes(), std::string(kMegabyte, '9')}) {
    const ProgramRun run = RunProgram(ASTRO_PLANETARIUM_EXE, input, ".,.,0,77,.,42");
    ExpectCleanRun(run);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
