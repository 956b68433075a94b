// What becomes of an answer that is not a number, a number its check refuses, or the end of
// input: asked again on a terminal, remembered for one line on standard error otherwise.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/console.h"
#include "support/memory_console.h"
#include "support/memory_stream.h"

namespace {

using astrotest::MemoryConsole;

// The note a terminal run writes before asking again after an answer that is not a number, as the
// later tests show.
constexpr const char* kNote = "Nu este un num\x85r; mai \x8Cncearc\x85 o dat\x85.\n";

// A check for the tests: at most 12.
std::optional<console::AnswerFault> AtMostTwelve(double value) {
  // nullopt accepts the answer; in the fault, the first text is what a terminal shows, and the
  // second goes in parentheses in the reported line.
  if (value <= 12) return std::nullopt;
  return console::AnswerFault{"Cel mult 12.", "at most 12"};
}

// The line ReportInputFailure writes for the console's state.
std::string ReportedLine(const console::Console& con) {
  astrotest::MemoryStream err;
  // A copy, so standard error can point at memory without changing the console the caller passed
  // in.
  console::Console copy = con;
  copy.err = err.File();
  console::ReportInputFailure(copy, "natalchart");
  return err.Text();
}

// ReadWhole refuses "1.5", blank lines count as the end of input, and the escape, quote and
// backslash in an answer are quoted as \x1B, \x22 and \x5C.
TEST(InputFailure, FromAPipeTheFirstFailureIsKeptAndTheRestIsSilent) {
  const struct {
    const char* input;
    bool real;  // ReadReal, else ReadWhole
    std::string line;
  } cases[] = {
      {"12a\n5\n", true, "natalchart: the answer to \"Ziua=\" is not a number: \"12a\"\n"},
      {"1.5\n", false, "natalchart: the answer to \"Ziua=\" is not a number: \"1.5\"\n"},
      {"", true, "natalchart: the input ended at the question \"Ziua=\"\n"},
      {"  \n\n", false, "natalchart: the input ended at the question \"Ziua=\"\n"},
      {"\x1b[A\"\\\n", true,
       "natalchart: the answer to \"Ziua=\" is not a number: \"\\x1B[A\\x22\\x5C\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    MemoryConsole mc(c.input);
    console::WritePrompt(mc.con, "Ziua=");
    // After a failure every read gives 0, whichever reader is used.
    const double value = c.real ? console::ReadReal(mc.con) : console::ReadWhole(mc.con, 256);
    EXPECT_EQ(value, 0);
    console::WritePrompt(mc.con, "Luna=");
    EXPECT_EQ(console::ReadReal(mc.con), 0);  // the later answer is not read at all
    // The "Luna=" prompt never appears: after the failure, later prompts are silenced.
    EXPECT_EQ(mc.Output(), "Ziua=");
    EXPECT_TRUE(console::InputFailed(mc.con));
    EXPECT_FALSE(console::InputEndedOnTerminal(mc.con));
    EXPECT_EQ(ReportedLine(mc.con), c.line);
  }
}

TEST(InputFailure, AGoodRunReportsNothing) {
  MemoryConsole mc("12\nAna\n");
  console::WritePrompt(mc.con, "Ziua=");
  EXPECT_EQ(console::ReadReal(mc.con), 12);
  EXPECT_EQ(console::ReadLine(mc.con), "Ana");
  EXPECT_FALSE(console::InputFailed(mc.con));
  EXPECT_EQ(ReportedLine(mc.con), "");
}

TEST(InputFailure, AWrongAnswerIsQuotedOnOneShortLine) {
  // A 5000-character answer is quoted by its first 40 characters only.
  MemoryConsole mc(std::string(5000, 'x') + "\n");
  console::WritePrompt(mc.con, "Anul=");
  console::ReadReal(mc.con);
  EXPECT_EQ(ReportedLine(mc.con), "natalchart: the answer to \"Anul=\" is not a number: \"" +
                                      std::string(40, 'x') + "\"\n");
}

TEST(InputFailure, OnATerminalAWrongAnswerIsAskedAgain) {
  // Between "abc" and the accepted 14 only two notes are written for three lines, so one of those
  // lines brings no note.
  MemoryConsole mc("abc\n\n1.2.3 9\n14\n7x\n-3\n");
  mc.con.terminalInput = true;
  console::WritePrompt(mc.con, "Ziua=");
  EXPECT_EQ(console::ReadReal(mc.con), 14);
  console::WritePrompt(mc.con, "Luna=");
  // "7x" is refused with a note, then -3 is read as 256 - 3 = 253.
  EXPECT_EQ(console::ReadWhole(mc.con, 256), 253u);
  EXPECT_EQ(mc.Output(),
            std::string("Ziua=") + kNote + "Ziua=" + kNote + "Ziua=Luna=" + kNote + "Luna=");
  EXPECT_FALSE(console::InputFailed(mc.con));
}

TEST(InputFailure, OnATerminalTheEndOfInputEndsTheDialogue) {
  // On a terminal the end of input ends the dialogue: ReadReal gives 0, ReadLine gives "",
  // ReadSingleKey gives 27, and "Luna=" is never written.
  MemoryConsole mc("oops\n");
  mc.con.terminalInput = true;
  console::WritePrompt(mc.con, "Ziua=");
  EXPECT_EQ(console::ReadReal(mc.con), 0);
  console::WritePrompt(mc.con, "Luna=");
  EXPECT_EQ(console::ReadLine(mc.con), "");
  EXPECT_EQ(console::ReadSingleKey(mc.con), 27);
  // The line after the question is ended, so the shell's prompt starts on its own line.
  EXPECT_EQ(mc.Output(), std::string("Ziua=") + kNote + "Ziua=\n");
  EXPECT_TRUE(console::InputEndedOnTerminal(mc.con));
  EXPECT_EQ(ReportedLine(mc.con), "natalchart: the input ended at the question \"Ziua=\"\n");
}

TEST(InputFailure, TheEndOfInputAtAKeyOrALineCountsToo) {
  // The end of input counts as a failure whether it comes at a single key or at a line.
  for (const bool key : {true, false}) {
    MemoryConsole mc("");
    console::WritePrompt(mc.con, "Cum te cheama:");
    if (key) {
      EXPECT_EQ(console::ReadSingleKey(mc.con), 27);
    } else {
      EXPECT_EQ(console::ReadLine(mc.con), "");
    }
    EXPECT_TRUE(console::InputFailed(mc.con));
    EXPECT_EQ(ReportedLine(mc.con),
              "natalchart: the input ended at the question \"Cum te cheama:\"\n");
  }
}

TEST(RefusedAnswer, FromAPipeItIsKeptTheRunGoesOnAndTheFirstIsReported) {
  // "13 luni" is read as 13 and quoted as "13". A refused answer from a pipe is still returned,
  // and later questions are still asked.
  MemoryConsole mc("13 luni\n5\n99\n");
  console::WritePrompt(mc.con, "Luna=");
  EXPECT_EQ(console::ReadCheckedReal(mc.con, AtMostTwelve), 13);
  console::WritePrompt(mc.con, "Ziua=");
  EXPECT_EQ(console::ReadCheckedReal(mc.con, AtMostTwelve), 5);
  console::WritePrompt(mc.con, "Ora=");
  EXPECT_EQ(console::ReadCheckedReal(mc.con, AtMostTwelve), 99);
  console::WriteLine(mc.con, "gata");
  // Nothing is silenced and nothing is asked again.
  EXPECT_EQ(mc.Output(), "Luna=Ziua=Ora=gata\n");
  // inputError stays false: a refused answer is not an input error, yet InputFailed is true.
  EXPECT_FALSE(mc.con.inputError);
  EXPECT_TRUE(console::InputFailed(mc.con));
  const std::string first =
      "natalchart: the answer to \"Luna=\" is out of range: \"13\" (at most 12)\n";
  EXPECT_EQ(ReportedLine(mc.con), first);
  // The input ending later does not replace it.
  console::WritePrompt(mc.con, "Anul=");
  // A later end of input sets inputError, but the report still names the first fault.
  EXPECT_EQ(console::ReadReal(mc.con), 0);
  EXPECT_TRUE(mc.con.inputError);
  EXPECT_EQ(ReportedLine(mc.con), first);
}

TEST(RefusedAnswer, OnATerminalItIsAskedAgainWithItsNote) {
  // "13" is refused with the fault's terminal text, "x" with the not-a-number note, and 12 is
  // accepted.
  MemoryConsole mc("13\nx\n12\n");
  mc.con.terminalInput = true;
  console::WritePrompt(mc.con, "Luna=");
  EXPECT_EQ(console::ReadCheckedReal(mc.con, AtMostTwelve), 12);
  EXPECT_EQ(mc.Output(), std::string("Luna=Cel mult 12.\nLuna=") + kNote + "Luna=");
  EXPECT_FALSE(console::InputFailed(mc.con));
}

TEST(RefusedAnswer, AnEarlierAnswerIsAskedAgainOnATerminalAndReportedFromAPipe) {
  const console::AnswerFault fault{"Luna 2 are 28 de zile.", "month 2 has 28 days"};
  for (const bool terminal : {true, false}) {
    SCOPED_TRACE(terminal ? "terminal" : "pipe");
    MemoryConsole mc("");
    mc.con.terminalInput = terminal;
    console::WritePrompt(mc.con, "Anul=");
    // Returns true only on a terminal, where the fault's first text is written; from a pipe
    // nothing is written, and the report names the earlier question "Ziua=" and its answer "31".
    EXPECT_EQ(console::RefuseEarlierAnswer(mc.con, "Ziua=", "31", fault), terminal);
    EXPECT_EQ(mc.Output(), terminal ? "Anul=Luna 2 are 28 de zile.\n" : "Anul=");
    EXPECT_EQ(console::InputFailed(mc.con), !terminal);
    EXPECT_EQ(ReportedLine(mc.con),
              terminal ? ""
                       : "natalchart: the answer to \"Ziua=\" is out of range: \"31\" "
                         "(month 2 has 28 days)\n");
  }
  // After the input has failed the earlier answer adds nothing: the failure is known.
  MemoryConsole mc("x\n");
  console::WritePrompt(mc.con, "Anul=");
  console::ReadReal(mc.con);
  // Returns false and writes no new report; the first failure, at "Anul=", stays the one reported.
  EXPECT_FALSE(console::RefuseEarlierAnswer(mc.con, "Ziua=", "31", fault));
  EXPECT_EQ(ReportedLine(mc.con), "natalchart: the answer to \"Anul=\" is not a number: \"x\"\n");
}

}  // namespace
