#include "planetarium/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdline/cmdline.h"
#include "support/command_line.h"

namespace planetarium {
namespace {

struct Read {
  bool run = false;
  int status = -1;
  PlanetariumOptions options;
  std::string out;
  std::string err;
};

Read ReadWords(const std::vector<std::string>& words) {
  const astrotest::ArgumentVector argv("planetarium", words);
  astrotest::MemoryStream out;
  astrotest::MemoryStream err;
  const cmdline::CommandLine<PlanetariumOptions> commandLine =
      ReadPlanetariumOptions(argv.Count(), argv.Values(), out.File(), err.File());
  Read read;
  read.run = commandLine.options.has_value();
  read.status = commandLine.status;
  read.options = commandLine.options.value_or(PlanetariumOptions{});
  read.out = out.Text();
  read.err = err.Text();
  return read;
}

TEST(BirthDateOption, WithoutItTheDefaultStands) {
  const Read read = ReadWords({});
  EXPECT_TRUE(read.run);
  EXPECT_FALSE(read.options.birthDateGiven);
}

TEST(BirthDateOption, TakesRealGregorianDates) {
  const struct {
    const char* text;
    int year;
    int month;
    int day;
  } cases[] = {
      {"1975-11-05", 1975, 11, 5}, {"2000-02-29", 2000, 2, 29},  {"2024-02-29", 2024, 2, 29},
      {"0001-01-01", 1, 1, 1},     {"9999-12-31", 9999, 12, 31}, {"1980-04-30", 1980, 4, 30},
  };
  for (const auto& c : cases) {
    const Read read = ReadWords({std::string("--birth-date=") + c.text});
    ASSERT_TRUE(read.run) << c.text << ": " << read.err;
    EXPECT_TRUE(read.options.birthDateGiven) << c.text;
    EXPECT_EQ(read.options.birthYear, c.year) << c.text;
    EXPECT_EQ(read.options.birthMonth, c.month) << c.text;
    EXPECT_EQ(read.options.birthDay, c.day) << c.text;
  }
  // The last one given counts, as the separate-word form.
  const Read read = ReadWords({"--birth-date=1975-11-05", "--birth-date", "1990-06-01"});
  EXPECT_EQ(read.options.birthYear, 1990);
}

TEST(BirthDateOption, RefusesAnythingButARealDateAsYyyyMmDd) {
  const char* const refused[] = {
      "1980-02-30",   // no such day
      "1900-02-29",   // a century year that 400 does not divide has no leap day
      "2023-02-29",   // nor a common year
      "1980-04-31",   // a 30-day month
      "2023-13-01",   // no month 13
      "2023-00-10",   // nor 0
      "2023-01-00",   // nor day 0
      "0000-01-01",   // before year 1
      "1980-3-15",    // month and day take two digits each
      "80-03-15",     // the year four
      "10000-01-01",  // after 9999
      "",             // nothing
      "abcd-ef-gh",   // not numbers
      "1980/03/15",   // other separators
      "15-03-1980",   // day first
      "+980-03-15",   // signs
      "1980-03-15x",  // anything after it
      " 1980-03-15",  // or before it
      "1980-03-1 ",
  };
  for (const char* text : refused) {
    const Read read = ReadWords({std::string("--birth-date=") + text});
    EXPECT_FALSE(read.run) << text;
    EXPECT_EQ(read.status, cmdline::kExitUsage) << text;
    EXPECT_EQ(read.out, "") << text;
    EXPECT_EQ(read.err, std::string("planetarium: --birth-date wants a real date as YYYY-MM-DD, "
                                    "not '") +
                            text + "' (see 'planetarium --help')\n");
  }
}

}  // namespace
}  // namespace planetarium
