// The ranges of the chart programs' date, time and place answers, and the date questions
// asked again on a terminal or refused from a pipe.
#include "chartquestions/chart_questions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/memory_console.h"

namespace chartquestions {
namespace {

using astrotest::MemoryConsole;
using Check = std::optional<console::AnswerFault> (*)(double);

struct RangeCase {
  const char* what;
  Check check;
  double value;
  bool accepted;
};

TEST(AnswerRanges, AcceptTheEdgesAndRefuseWhatLiesBeyond) {
  const RangeCase cases[] = {
      {"day 1", DayFault, 1, true},
      {"day 31", DayFault, 31, true},
      {"day 0", DayFault, 0, false},
      {"day 32", DayFault, 32, false},
      {"day 1.5", DayFault, 1.5, false},
      {"day 1e20", DayFault, 1e20, false},
      {"month 1", MonthFault, 1, true},
      {"month 12", MonthFault, 12, true},
      {"month 13", MonthFault, 13, false},
      {"month 0", MonthFault, 0, false},
      {"month -1", MonthFault, -1, false},
      {"month 2.5", MonthFault, 2.5, false},
      {"year -3000", YearFault, -3000, true},
      {"year 3000", YearFault, 3000, true},
      {"year 0", YearFault, 0, true},
      {"year 3001", YearFault, 3001, false},
      {"year -3001", YearFault, -3001, false},
      {"year 1980.5", YearFault, 1980.5, false},
      {"year 1e300", YearFault, 1e300, false},
      {"time 0", LocalTimeFault, 0, true},
      {"time 23.59", LocalTimeFault, 23.59, true},
      {"time 23.595 (tenths of a minute)", LocalTimeFault, 23.595, true},
      {"time 12.5999", LocalTimeFault, 12.5999, true},
      {"time 12.60", LocalTimeFault, 12.60, false},
      {"time 12.99 (99 minutes)", LocalTimeFault, 12.99, false},
      {"time 24", LocalTimeFault, 24, false},
      {"time 25.75", LocalTimeFault, 25.75, false},
      {"time -0.01", LocalTimeFault, -0.01, false},
      {"latitude -90.00", LatitudeFault, -90.00, true},
      {"latitude 90", LatitudeFault, 90, true},
      {"latitude 44.4268 (44 degrees 42.68 minutes)", LatitudeFault, 44.4268, true},
      {"latitude 44.60", LatitudeFault, 44.60, false},
      {"latitude -44.60", LatitudeFault, -44.60, false},
      {"latitude 90.01", LatitudeFault, 90.01, false},
      {"latitude 95", LatitudeFault, 95, false},
      {"longitude 180.00", LongitudeFault, 180.00, true},
      {"longitude -180", LongitudeFault, -180, true},
      {"longitude -26.06", LongitudeFault, -26.06, true},
      {"longitude 179.59", LongitudeFault, 179.59, true},
      {"longitude 180.01", LongitudeFault, 180.01, false},
      {"longitude -400", LongitudeFault, -400, false},
      {"longitude 26.75", LongitudeFault, 26.75, false},
  };
  for (const RangeCase& c : cases) {
    const std::optional<console::AnswerFault> fault = c.check(c.value);
    EXPECT_EQ(!fault.has_value(), c.accepted) << c.what;
    // Every refusal must have both texts, one for the terminal and one for the report.
    if (fault) {
      EXPECT_FALSE(fault->note.empty()) << c.what;
      EXPECT_FALSE(fault->range.empty()) << c.what;
    }
  }
}

// Leap years follow the Gregorian rule for every year: 1900 and 1500 are not leap, 2000 and -400
// are, and 2024 is leap by 4 alone.
TEST(AnswerRanges, DaysOfTheMonthFollowTheGregorianRule) {
  const struct {
    double day;
    double month;
    double year;
    bool accepted;
  } cases[] = {
      {29, 2, 2000, true},   {29, 2, 1900, false}, {29, 2, 2024, true},  {29, 2, 2023, false},
      {28, 2, 1900, true},   {29, 2, 1500, false}, {29, 2, -400, true},  {31, 4, 1985, false},
      {30, 4, 1985, true},   {31, 12, 3000, true}, {31, 1, -3000, true}, {0, 1, 1980, false},
      {1.5, 1, 1980, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(!DayOfMonthFault(c.day, c.month, c.year).has_value(), c.accepted)
        << c.day << "-" << c.month << "-" << c.year;
  }
  const std::optional<console::AnswerFault> fault = DayOfMonthFault(31, 2, 1985);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->note, "Luna 2 a anului 1985 are 28 de zile; mai \x8Cncearc\x85 o dat\x85.");
  EXPECT_EQ(fault->range, "month 2 of 1985 has 28 days");
}

struct Asked {
  astrocore::ChartInput input;
  std::string output;
  std::string reported;  // the line at the end of the run, if any
};

// The typed text is the console's input, and terminal decides between asking again and keeping the
// answer. ReportInputFailure runs after the questions and writes to the redirected error stream
// the first fault the asking recorded.
Asked AskDate(const std::string& typed, bool terminal) {
  MemoryConsole mc(typed);
  mc.con.terminalInput = terminal;
  astrotest::MemoryStream err;
  mc.con.err = err.File();
  Asked asked;
  AskDateAndTime(mc.con, asked.input);
  asked.output = mc.Output();
  console::ReportInputFailure(mc.con, "natalchart");
  asked.reported = err.Text();
  return asked;
}

// The notes are in program bytes, as the console writes them, not in UTF-8.
const std::string kTryAgain = "; mai \x8Cncearc\x85 o dat\x85.\n";
const std::string kMonthNote = "Luna este un num\x85r \x8Cntreg de la 1 la 12" + kTryAgain;
const std::string kTimeNote = "Ora este OO.MM: ora de la 0 la 23, minutele sub 60" + kTryAgain;

// Traced: day 31 passes on its own, and month 13 is asked again before 2 is given. Once year 1985
// is known, 31 fails against 28 days and the day question comes back; 30 fails the same way and 28
// passes. Then 12.99 is asked again and 12.59 is kept.
TEST(AskDateAndTime, OnATerminalImpossibleAnswersAreAskedAgain) {
  const Asked asked = AskDate("31\n13\n2\n1985\n30\n28\n12.99\n12.59\n", true);
  EXPECT_EQ(asked.output,
            "Ziua=Luna=" + kMonthNote + "Luna=Anul=Luna 2 a anului 1985 are 28 de zile" +
                kTryAgain + "Ziua=Luna 2 a anului 1985 are 28 de zile" + kTryAgain +
                "Ziua=Ora locala (OO.MM(SS/6)):" + kTimeNote + "Ora locala (OO.MM(SS/6)):");
  EXPECT_EQ(asked.input.day, 28);
  EXPECT_EQ(asked.input.month, 2);
  EXPECT_EQ(asked.input.year, 1985);
  EXPECT_EQ(asked.input.localTime, 12.59);
  EXPECT_EQ(asked.reported, "");
}

// Each prompt appears once. Only the first refused answer is reported, even when a later one fails
// too, as with the day before 25.75 in the first case. The 20-digit day and the year 1e300 are
// refused as out of range.
TEST(AskDateAndTime, FromAPipeImpossibleAnswersAreKeptAndTheFirstIsReported) {
  const std::string prompts = "Ziua=Luna=Anul=Ora locala (OO.MM(SS/6)):";
  const struct {
    std::string typed;
    std::string reported;  // after "natalchart: the answer to "
  } cases[] = {
      {"31\n2\n1985\n25.75\n", "\"Ziua=\" is out of range: \"31\" (month 2 of 1985 has 28 days)"},
      {"1\n13\n1980\n12.00\n",
       "\"Luna=\" is out of range: \"13\" (a month is a whole number from 1 to 12)"},
      {"99999999999999999999\n1\n1980\n12.00\n",
       "\"Ziua=\" is out of range: \"99999999999999999999\" (a day is a whole number from 1 to "
       "31)"},
      {"1\n1\n1e300\n12.00\n",
       "\"Anul=\" is out of range: \"1e300\" (a year is a whole number from -3000 to 3000)"},
      {"1\n1\n1980\n12.99\n",
       "\"Ora locala (OO.MM(SS/6)):\" is out of range: \"12.99\" (a time is OO.MM with hours 0 "
       "to 23 and minutes below 60)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const Asked asked = AskDate(c.typed, false);
    EXPECT_EQ(asked.output, prompts);
    EXPECT_EQ(asked.reported, "natalchart: the answer to " + c.reported + "\n");
  }
  // The answers go on as typed.
  const Asked kept = AskDate("31\n2\n1985\n25.75\n", false);
  EXPECT_EQ(kept.input.day, 31);
  EXPECT_EQ(kept.input.localTime, 25.75);
}

// The edges of each range, including day 1 of month 1 of year -3000 and the time 23.595, pass from
// a pipe with no report.
TEST(AskDateAndTime, AcceptsTheEdgesOfTheCalendar) {
  for (const char* typed : {"29\n2\n2000\n23.59\n", "31\n12\n3000\n0\n", "1\n1\n-3000\n23.595\n"}) {
    SCOPED_TRACE(typed);
    const Asked asked = AskDate(typed, false);
    EXPECT_EQ(asked.output, "Ziua=Luna=Anul=Ora locala (OO.MM(SS/6)):");
    EXPECT_EQ(asked.reported, "");
  }
}

}  // namespace
}  // namespace chartquestions
