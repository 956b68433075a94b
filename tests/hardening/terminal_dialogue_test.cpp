// The console programs at a real terminal: an answer that is not a number is asked again
// with a short note, and Ctrl-D at any question ends the program at once with status 1,
// without a window, leaving the terminal's settings as they were.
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
  std::vector<Step> steps;  // the last one types Ctrl-D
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

}  // namespace
