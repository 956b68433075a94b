// Every program's command line: --help and --version answer and end at once, a wrong
// option is one line on standard error and status 2, and none of them asks a question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

// A command name, which is what --help, --version and error lines are expected to print, and the
// path of the program to run.
struct Program {
  const char* name;
  const char* exe;
};

// All four programs, the planetarium included, although it asks no questions.
const Program kPrograms[] = {{"natalchart", ASTRO_NATALCHART_EXE},
                             {"chartanim", ASTRO_CHARTANIM_EXE},
                             {"planetarium", ASTRO_PLANETARIUM_EXE},
                             {"biorhythm", ASTRO_BIORHYTHM_EXE}};

// The program's path is put before the given words, so each call runs one program with only those
// words as arguments.
astrotest::ProgramRun RunWith(const Program& program, const std::vector<std::string>& words) {
  std::vector<std::string> command = {program.exe};
  command.insert(command.end(), words.begin(), words.end());
  // Answers on standard input that must stay unread, and keys that would end a window.
  return astrotest::RunProgram(
      {.command = command, .input = "1\n1\n1980\n", .keys = "27", .snapshots = true});
}

TEST(CommandLine, HelpAndVersionAnswerAndEnd) {
  for (const Program& program : kPrograms) {
    // The long and short spellings must give the same usage text.
    for (const char* word : {"--help", "-h"}) {
      SCOPED_TRACE(std::string(program.name) + " " + word);
      const astrotest::ProgramRun run = RunWith(program, {word});
      EXPECT_EQ(run.status, 0);
      EXPECT_TRUE(run.out.starts_with("Usage: " + std::string(program.name) + " [OPTION]..."));
      // Each of these three sections must appear somewhere in the help text.
      for (const char* part : {"Keys in the window", "WINGRAPH_DRIVER", "Exit status"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
      }
      EXPECT_EQ(run.err, "");
      EXPECT_TRUE(run.snapshots.empty());
    }
    // Traced once the inner loop has ended, so a --version failure names only the program.
    SCOPED_TRACE(program.name);
    const astrotest::ProgramRun run = RunWith(program, {"--version"});
    EXPECT_EQ(run.status, 0);
    // The version line begins with the command name, then "(Astrograma)" in parentheses.
    EXPECT_TRUE(run.out.starts_with(std::string(program.name) + " (Astrograma) ")) << run.out;
    EXPECT_TRUE(run.snapshots.empty());
  }
}

TEST(CommandLine, AWrongOptionIsOneLineAndStatusTwo) {
  // An unknown long option, an unknown short option, a stray word, a value given to an option that
  // takes none, and a word after "--", which that marker does not make acceptable.
  const std::vector<std::vector<std::string>> wrong = {
      {"--bogus"}, {"-x"}, {"extra"}, {"--help=1"}, {"--", "extra"}};
  for (const Program& program : kPrograms) {
    for (const std::vector<std::string>& words : wrong) {
      SCOPED_TRACE(std::string(program.name) + " " + words.back());
      const astrotest::ProgramRun run = RunWith(program, words);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "") << "no question asked";
      EXPECT_TRUE(run.err.starts_with(std::string(program.name) + ": ")) << run.err;
      // Besides being one line, the error must point the user to --help.
      EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
      EXPECT_TRUE(run.snapshots.empty());
    }
  }
}

}  // namespace
