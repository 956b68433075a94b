// With no display a program says so in one line and ends before its first question; the
// headless driver needs no display and runs as before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/example_1980.h"
#include "support/run_program.h"

namespace {

struct Program {
  const char* name;
  const char* exe;
  const char* answers;
  const char* firstOutput;  // how the dialogue begins on standard output
};

const Program kPrograms[] = {
    {"natalchart", ASTRO_NATALCHART_EXE, astrotest::kNatalAnswers1980,
     "TIMPUL SI LOCUL ASTROGRAMEI\n"},
    {"chartanim", ASTRO_CHARTANIM_EXE, astrotest::kAnimAnswers1980, "Ziua="},
    {"biorhythm", ASTRO_BIORHYTHM_EXE, "Ana\n1980\n3\n15\n2024\n1\n1\n", "Cum te cheama:"},
    {"planetarium", ASTRO_PLANETARIUM_EXE, "", ""},
};

// `driver` unset leaves the window driver to be chosen; the display is always taken away.
astrotest::ProgramRun RunWithoutDisplay(const Program& program,
                                        const std::optional<std::string>& driver) {
  return astrotest::RunProgram({.command = {program.exe},
                                .input = program.answers,
                                .driver = driver,
                                .unset = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
}

struct Refusal {
  const char* what;
  std::optional<std::string> driver;
  const char* reason;  // in the brackets of the line on standard error
};

const Refusal kRefusals[] = {
    {"no display", std::nullopt, "no display: DISPLAY is not set"},
    {"window driver named, no display", "window", "no display: DISPLAY is not set"},
    {"unknown driver", "vga", "unknown WINGRAPH_DRIVER \"vga\" (use \"window\" or \"headless\")"},
};

TEST(NoDisplay, EveryProgramRefusesInOneLineBeforeAnyQuestion) {
  for (const Program& program : kPrograms) {
    for (const Refusal& refusal : kRefusals) {
      SCOPED_TRACE(std::string(program.name) + ", " + refusal.what);
      const astrotest::ProgramRun run = RunWithoutDisplay(program, refusal.driver);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "");  // not one question asked
      EXPECT_EQ(run.err, std::string(program.name) + ": cannot open the graphics window (" +
                             refusal.reason +
                             "); to run without a window set WINGRAPH_DRIVER=headless\n");
    }
  }
}

TEST(NoDisplay, HeadlessDriverRunsTheDialogueAsBefore) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(program.name);
    // Without keys the headless window holds Esc down, which ends every program.
    const astrotest::ProgramRun run = RunWithoutDisplay(program, "headless");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with(program.firstOutput)) << run.out;
  }
}

// A display that is named but not there: the libraries under the window complain on their
// own (the Wayland client without XDG_RUNTIME_DIR, for one), yet the program says it once.
TEST(NoDisplay, ADisplayNamedButAbsentIsStillOneLine) {
  const std::vector<std::string> namedDisplays[] = {
      {"DISPLAY=:65000"},
      {"WAYLAND_DISPLAY=wayland-65000"},
      {"DISPLAY=:65000", "WAYLAND_DISPLAY=wayland-65000"},
  };
  for (const Program& program : kPrograms) {
    for (const std::vector<std::string>& displays : namedDisplays) {
      SCOPED_TRACE(std::string(program.name) + ", " + displays.back());
      const astrotest::ProgramRun run = astrotest::RunProgram(
          {.command = {program.exe},
           .input = program.answers,
           .driver = std::nullopt,
           .environment = displays,
           .unset = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"}});
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_TRUE(run.err.starts_with(std::string(program.name) +
                                      ": cannot open the graphics window (no display"))
          << run.err;
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
  }
}

}  // namespace
