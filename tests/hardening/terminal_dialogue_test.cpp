// The console programs at a real terminal: an answer that is not a number, or a number out
// of its question's range, is asked again with a short note, and Ctrl-D at any question ends
// the program at once with status 1, without a window, leaving the terminal's settings as
// they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files.h"
#include "support/run_program.h"
#include "support/terminal_session.h"

namespace {

using astrotest::TerminalSession;

constexpr const char* kNote = "Nu este un num";  // the note's first words, in any letters

struct Step {
  std::string waitFor;
  std::string type;
};

struct SessionCase {
  const char* name;
  const char* exe;
  std::vector<Step> steps;             // in kCases the last one types Ctrl-D
  std::vector<std::string> options{};  // given after the program's name
};

const SessionCase kCases[] = {
    {"natalchart_day",
     ASTRO_NATALCHART_EXE,
     {{"Ziua=", "12a\n"}, {kNote, ""}, {"Ziua=", "1\n"}, {"Luna=", "\x04"}}},
    {"natalchart_city_number",
     ASTRO_NATALCHART_EXE,
     {{"Ziua=", "1\n"},
      {"Luna=", "1\n"},
      {"Anul=", "1980\n"},
      {"Ora locala", "12.00\n"},
      {"(1=Da,0=Nu):", "1\n"},
      {"20.", "\x1b"},
      {"orasului:", "abc\n"},
      {kNote, ""},
      {"orasului:", "\x04"}}},
    {"chartanim_step",
     ASTRO_CHARTANIM_EXE,
     {{"Ziua=", "1\n"},
      {"Luna=", "1\n"},
      {"Anul=", "1980\n"},
      {"Ora locala", "12.00\n"},
      {"in timp:", "x\n"},
      {kNote, ""},
      {"in timp:", "\x04"}}},
    {"biorhythm_month",
     ASTRO_BIORHYTHM_EXE,
     {{"Cum te cheama:", "Ana\n"},
      {"Anul=", "1980\n"},
      {"Luna=", "martie\n"},
      {kNote, ""},
      {"Luna=", "\x04"}}},
    {"biorhythm_name", ASTRO_BIORHYTHM_EXE, {{"Cum te cheama:", "\x04"}}},
};

class TerminalDialogue : public testing::TestWithParam<SessionCase> {};

TEST_P(TerminalDialogue, AsksAgainAndEndsAtCtrlD) {
  const SessionCase& c = GetParam();
  astrotest::TempFolder shots("astro-terminal");
  TerminalSession session(
      {c.exe}, astrotest::ChildEnvironment({"WINGRAPH_DRIVER=headless", "WINGRAPH_KEYS=",
                                            "WINGRAPH_SNAPSHOTS=" + shots.Path(), "LC_ALL=C"},
                                           {}));
  ASSERT_TRUE(session.Started());
  for (const Step& step : c.steps) {
    ASSERT_TRUE(session.WaitFor(step.waitFor)) << "waiting for " << step.waitFor << " in\n"
                                               << session.Shown();
    session.Type(step.type);
  }
  EXPECT_EQ(session.Finish(), 1) << session.Shown();
  EXPECT_TRUE(astrotest::FolderFiles(shots.Path()).empty()) << "no window after Ctrl-D";
  EXPECT_EQ(session.Err(), "");
  EXPECT_EQ(session.SettingsAfter().c_lflag, session.SettingsBefore().c_lflag);
  EXPECT_EQ(session.SettingsAfter().c_iflag, session.SettingsBefore().c_iflag);
}

INSTANTIATE_TEST_SUITE_P(Programs, TerminalDialogue, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SessionCase>& info) {
                           return std::string(info.param.name);
                         });

// Each impossible answer is followed by its note (in plain letters: the terminal is not
// UTF-8) and the question again; the corrected answers then run to a normal end. The natal
// chart ends at the South Pole, where the legal time differs from the longitude's zone: that
// zone given as --utc-offset keeps the chart and leaves standard error to the answers.
const SessionCase kImpossibleCases[] = {
    {"natalchart",
     ASTRO_NATALCHART_EXE,
     {{"Ziua=", "0\n"},
      {"Ziua este un numar intreg de la 1 la 31", ""},
      {"Ziua=", "31\n"},
      {"Luna=", "2\n"},
      {"Anul=", "1985\n"},
      {"Luna 2 a anului 1985 are 28 de zile", ""},
      {"Ziua=", "28\n"},
      {"Ora locala (OO.MM(SS/6)):", "25.75\n"},
      {"Ora este OO.MM", ""},
      {"Ora locala (OO.MM(SS/6)):", "12.99\n"},
      {"Ora este OO.MM", ""},
      {"Ora locala (OO.MM(SS/6)):", "23.59\n"},
      {"(1=Da,0=Nu):", "0\n"},
      {"(GGG.MM):", "-400\n"},
      {"Longitudinea este GGG.MM: de la -180 la 180 de grade", ""},
      {"(GGG.MM):", "180.00\n"},
      {"(GG.MM):", "95\n"},
      {"Latitudinea este GG.MM: de la -90 la 90 de grade", ""},
      {"(GG.MM):", "44.60\n"},
      {"Latitudinea este", ""},
      {"(GG.MM):", "-90.00\n"},
      {"Diferenta de fus orar", ""}},
     {"--utc-offset=-12"}},
    {"chartanim",
     ASTRO_CHARTANIM_EXE,
     {{"Ziua=", "1\n"},
      {"Luna=", "13\n"},
      {"Luna este un numar intreg de la 1 la 12", ""},
      {"Luna=", "12\n"},
      {"Anul=", "1e300\n"},
      {"Anul este un numar intreg de la -3000 la 3000", ""},
      {"Anul=", "2000\n"},
      {"(OO.MM(SS/6)):", "12.00\n"},
      {"in timp:", "600000\n"},
      {"Intervalul este de la -527040 la 527040 de minute", ""},
      {"in timp:", "-527040\n"},
      {"(GGG.MM):", "26.75\n"},
      {"Longitudinea este", ""},
      {"(GGG.MM):", "-26.06\n"},
      {"(GG.MM):", "44.26\n"}}},
};

class ImpossibleAnswers : public testing::TestWithParam<SessionCase> {};

TEST_P(ImpossibleAnswers, AreAskedAgainUntilPossible) {
  const SessionCase& c = GetParam();
  std::vector<std::string> command = {c.exe};
  command.insert(command.end(), c.options.begin(), c.options.end());
  TerminalSession session(command, astrotest::ChildEnvironment(
                                       {"WINGRAPH_DRIVER=headless", "WINGRAPH_KEYS=", "LC_ALL=C",
                                        astrotest::QuietLeakReport()},
                                       {"WINGRAPH_SNAPSHOTS"}));
  ASSERT_TRUE(session.Started());
  for (const Step& step : c.steps) {
    ASSERT_TRUE(session.WaitFor(step.waitFor)) << "waiting for " << step.waitFor << " in\n"
                                               << session.Shown();
    session.Type(step.type);
  }
  EXPECT_EQ(session.Finish(), 0) << session.Shown();
  EXPECT_EQ(session.Err(), "");
}

INSTANTIATE_TEST_SUITE_P(Programs, ImpossibleAnswers, testing::ValuesIn(kImpossibleCases),
                         [](const testing::TestParamInfo<SessionCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
