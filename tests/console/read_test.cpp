// Line-wise reads of numbers, lines and keys, and the input-error state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/console.h"
#include "support/memory_console.h"

namespace {

using astrotest::Escaped;
using astrotest::MemoryConsole;

// One line of input and what ReadReal must answer for it. When number is false the test expects
// 0.0 and inputError instead, so value is not read.
struct RealReadCase {
  const char* input;
  double value;  // ignored when the answer is not a number
  bool number;
};

// gtest finds this overload by argument lookup and uses it to name a failing parameter. Escaped
// keeps line ends and tabs visible in that name.
void PrintTo(const RealReadCase& c, std::ostream* os) {
  *os << '"' << Escaped(c.input) << '"';
}

class ReadRealTest : public testing::TestWithParam<RealReadCase> {};

// Each case gets a fresh MemoryConsole, so inputError can only have been set by this one read. The
// comparison is exact, so the read must round each decimal to the same double the compiler makes
// of the expected literal.
TEST_P(ReadRealTest, ReadsOneNumberOrEntersInputError) {
  const RealReadCase& c = GetParam();
  MemoryConsole mc(c.input);
  double value = console::ReadReal(mc.con);
  // inputError must be set on every non-number case and stay clear on every number, including the
  // underflow to zero.
  EXPECT_EQ(mc.con.inputError, !c.number) << "input: " << c.input;
  if (c.number) {
    EXPECT_EQ(value, c.value) << "input: " << c.input;
  } else {
    // A failed read answers exactly 0.0, never a partial value such as 12 from "12a".
    EXPECT_EQ(value, 0.0) << "input: " << c.input;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRealTest,
    testing::Values(RealReadCase{"12\n", 12, true}, RealReadCase{"-26.06\n", -26.06, true},
                    RealReadCase{"+3\n", 3, true}, RealReadCase{".5\n", 0.5, true},
                    RealReadCase{"5.\n", 5, true}, RealReadCase{"1e3\n", 1000, true},
                    RealReadCase{"-2.5E-1\n", -0.25, true}, RealReadCase{"14.305\n", 14.305, true},
                    // Blanks and empty lines before the number are skipped.
                    RealReadCase{"  \t 7\n", 7, true},
                    RealReadCase{"\n\n \r\n  \n44.25\n", 44.25, true},
                    // The number ends at a blank; the rest of the line does not matter.
                    RealReadCase{"1980 anul nasterii\n", 1980, true},
                    RealReadCase{"3\t4\n", 3, true}, RealReadCase{"8\r\n", 8, true},
                    // The last line may lack its line end.
                    RealReadCase{"42", 42, true},
                    // Too small to represent is zero, not an error.
                    RealReadCase{"1e-999\n", 0, true},
                    // Not numbers.
                    RealReadCase{"12a\n", 0, false}, RealReadCase{"x\n", 0, false},
                    RealReadCase{"1.2.3\n", 0, false}, RealReadCase{"--1\n", 0, false},
                    RealReadCase{".\n", 0, false}, RealReadCase{"+\n", 0, false},
                    RealReadCase{"1e\n", 0, false}, RealReadCase{"1e+\n", 0, false},
                    RealReadCase{"12,5\n", 0, false}, RealReadCase{"0x10\n", 0, false},
                    RealReadCase{"nan\n", 0, false}, RealReadCase{"inf\n", 0, false},
                    RealReadCase{"-infinity\n", 0, false},
                    // Beyond the largest finite number the program could not compute with it.
                    RealReadCase{"1e999\n", 0, false}, RealReadCase{"-1e400\n", 0, false},
                    // The end of input before any number.
                    RealReadCase{"", 0, false}, RealReadCase{"  \n\n\t\n", 0, false}));

// Each read takes its whole line, so "13 14" is dropped. The empty line counts as leading blanks
// and " x" after 15 is dropped. The unterminated "16" is still read. The fourth read meets the end
// of input, answers 0 and sets inputError.
TEST(ReadReal, DiscardsTheRestOfTheLine) {
  MemoryConsole mc("12 13 14\n\n   15 x\n16");
  EXPECT_EQ(console::ReadReal(mc.con), 12);
  EXPECT_EQ(console::ReadReal(mc.con), 15);
  EXPECT_EQ(console::ReadReal(mc.con), 16);
  EXPECT_FALSE(mc.con.inputError);
  EXPECT_EQ(console::ReadReal(mc.con), 0);
  EXPECT_TRUE(mc.con.inputError);
}

// The line end after "1" must be taken without also consuming "2", which the second read needs.
TEST(ReadReal, NumberEndingTheLineDoesNotSwallowTheNextLine) {
  MemoryConsole mc("1\n2\n");
  EXPECT_EQ(console::ReadReal(mc.con), 1);
  EXPECT_EQ(console::ReadReal(mc.con), 2);
}

// Trace: "5" reads as 5 and "Luna=" is printed. "12a" then fails, and from that point every write
// prints nothing and every read answers 0 or an empty string, though "7", "Ion" and "k" are still
// waiting.
TEST(InputError, SilencesOutputAndZeroesEveryLaterRead) {
  MemoryConsole mc("5\n12a\n7\nIon\nk");
  console::WritePrompt(mc.con, "Ziua=");
  EXPECT_EQ(console::ReadReal(mc.con), 5);
  console::WritePrompt(mc.con, "Luna=");
  EXPECT_EQ(console::ReadReal(mc.con), 0);
  ASSERT_TRUE(mc.con.inputError);
  console::WritePrompt(mc.con, "Anul=");
  console::WriteLine(mc.con, "o linie");
  EXPECT_EQ(console::ReadReal(mc.con), 0);  // although 7 follows
  EXPECT_EQ(console::ReadWhole(mc.con, 256), 0u);
  EXPECT_EQ(console::ReadLine(mc.con), "");
  // A key read cannot answer 0: a listing waiting for Esc must still end.
  EXPECT_EQ(console::ReadSingleKey(mc.con), 27);
  EXPECT_TRUE(mc.con.inputError);
  // Only the two prompts written before the failure appear; "Anul=" and "o linie" were swallowed.
  EXPECT_EQ(mc.Output(), "Ziua=Luna=");
}

// One input, the modulus to reduce by, and the expected result. With modulus 0 the table expects
// 4294967297, that is 2^32 + 1, to come back as 1.
struct WholeReadCase {
  const char* input;
  unsigned modulus;
  unsigned value;
  bool number;
};

void PrintTo(const WholeReadCase& c, std::ostream* os) {
  *os << '"' << Escaped(c.input) << "\" mod " << c.modulus;
}

class ReadWholeTest : public testing::TestWithParam<WholeReadCase> {};

// Negatives wrap into [0, modulus): -1 gives 255, and -257 gives 255 because -257 + 2 * 256 = 255.
// Digit strings far past any integer type must still come out exact. The negative 35-digit case
// leaves 256 - 255 = 1.
TEST_P(ReadWholeTest, KeepsTheValueModuloAndWrapsNegatives) {
  const WholeReadCase& c = GetParam();
  MemoryConsole mc(c.input);
  EXPECT_EQ(console::ReadWhole(mc.con, c.modulus), c.value) << "input: " << c.input;
  // A rejected whole number sets the same inputError flag that ReadReal uses.
  EXPECT_EQ(mc.con.inputError, !c.number) << "input: " << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadWholeTest,
    testing::Values(WholeReadCase{"0\n", 256, 0, true}, WholeReadCase{"1\n", 256, 1, true},
                    WholeReadCase{"+7\n", 256, 7, true}, WholeReadCase{"  50 x\n", 256, 50, true},
                    WholeReadCase{"255\n", 256, 255, true}, WholeReadCase{"256\n", 256, 0, true},
                    WholeReadCase{"267\n", 256, 11, true}, WholeReadCase{"512\n", 256, 0, true},
                    WholeReadCase{"-1\n", 256, 255, true}, WholeReadCase{"-256\n", 256, 0, true},
                    WholeReadCase{"-257\n", 256, 255, true},
                    // 10^35 is a multiple of 256, so 10^35 - 1 leaves 255: exact for any length.
                    WholeReadCase{"99999999999999999999999999999999999\n", 256, 255, true},
                    WholeReadCase{"-99999999999999999999999999999999999\n", 256, 1, true},
                    WholeReadCase{"65537\n", 65536, 1, true},
                    WholeReadCase{"-1\n", 65536, 65535, true},
                    WholeReadCase{"4294967297\n", 0, 1, true},
                    // A fraction or an exponent is not a whole number.
                    WholeReadCase{"1.0\n", 256, 0, false}, WholeReadCase{"1e3\n", 256, 0, false},
                    WholeReadCase{"5.\n", 256, 0, false}, WholeReadCase{"-\n", 256, 0, false},
                    WholeReadCase{"12a\n", 256, 0, false}, WholeReadCase{"", 256, 0, false},
                    WholeReadCase{"\n\n", 256, 0, false}));

// Trailing blanks are kept, while "\r\n" is removed as one line end. The empty line gives "", and
// the unterminated last line is returned whole. Only the read after it, at the end of input, sets
// inputError and answers "".
TEST(ReadLine, ReadsWholeLinesWithoutTheirEnds) {
  MemoryConsole mc("Ion Popescu  \n\nMaria\r\nultima");
  EXPECT_EQ(console::ReadLine(mc.con), "Ion Popescu  ");
  EXPECT_EQ(console::ReadLine(mc.con), "");
  EXPECT_EQ(console::ReadLine(mc.con), "Maria");
  EXPECT_EQ(console::ReadLine(mc.con), "ultima");
  EXPECT_FALSE(mc.con.inputError);
  EXPECT_EQ(console::ReadLine(mc.con), "");
  EXPECT_TRUE(mc.con.inputError);
}

// ReadReal drops " rest" together with its line end, so ReadLine starts at "Nume".
TEST(ReadLine, FollowsANumberOnTheNextLine) {
  MemoryConsole mc("3 rest\nNume\n");
  EXPECT_EQ(console::ReadReal(mc.con), 3);
  EXPECT_EQ(console::ReadLine(mc.con), "Nume");
}

TEST(ReadLine, TurnsUtf8TypedOnATerminalIntoCodePageBytes) {
  // ă and î have bytes, ș becomes its plain letter, the euro sign has neither.
  MemoryConsole mc("Ana \xC4\x83 \xC3\xAE\xC8\x99 \xE2\x82\xAC\n");
  mc.con.utf8Input = true;
  EXPECT_EQ(console::ReadLine(mc.con), "Ana \x85 \x8Cs ?");
}

// terminal false stands for a pipe. UTF-8 from a pipe is converted as if typed. A line that mixes
// UTF-8 with the set's own bytes, one with a cut sequence, and any line from a terminal that is
// not UTF-8 all come back byte for byte.
TEST(ReadLine, TakesUtf8FromAPipeAsTypedAndKeepsOtherBytes) {
  const struct {
    const char* what;
    std::string line;
    bool terminal;
    bool utf8Terminal;
    std::string read;
  } cases[] = {
      {"UTF-8 from a pipe", "\xC8\x98tefan \xC8\x9A\xC4\x83ranu", false, false, "Stefan T\x85ranu"},
      {"the same typed on a UTF-8 terminal", "\xC8\x98tefan \xC8\x9A\xC4\x83ranu", true, true,
       "Stefan T\x85ranu"},
      {"a character without a byte", "\xE2\x82\xAC 5", false, false, "? 5"},
      {"the set's own bytes", "Bac\x85u \x83\x8C", false, false, "Bac\x85u \x83\x8C"},
      {"UTF-8 and the set's bytes mixed", "\xC4\x83 \x85", false, false, "\xC4\x83 \x85"},
      {"a sequence cut short", "Ana\xC8", false, false, "Ana\xC8"},
      {"a terminal of another character set", "\xC4\x83", true, false, "\xC4\x83"},
  };
  // Every case builds its own console, so flags and end-of-input state never carry over.
  // SCOPED_TRACE names the failing case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryConsole mc(c.line + "\n");
    mc.con.terminalInput = c.terminal;
    mc.con.utf8Input = c.utf8Terminal;
    EXPECT_EQ(console::ReadLine(mc.con), c.read);
  }
}

// ReadWhole takes "1" and its line end. Each ReadSingleKey then takes one byte, first the blank
// and then the Esc, leaving "11\n" for the next whole read.
TEST(ReadSingleKey, TakesExactlyOneByteFromAStream) {
  MemoryConsole mc(
      "1\n \x1b"
      "11\n");
  EXPECT_EQ(console::ReadWhole(mc.con, 256), 1u);
  EXPECT_EQ(console::ReadSingleKey(mc.con), ' ');
  EXPECT_EQ(console::ReadSingleKey(mc.con), 27);
  EXPECT_FALSE(mc.con.inputError);  // a typed Esc is a key, not the end
  EXPECT_EQ(console::ReadWhole(mc.con, 256), 11u);
}

// The end of input answers 27 like a typed Esc, but unlike Esc it also sets inputError.
TEST(ReadSingleKey, EndOfInputIsEscAndTheInputErrorState) {
  MemoryConsole mc("a");
  EXPECT_EQ(console::ReadSingleKey(mc.con), 'a');
  EXPECT_EQ(console::ReadSingleKey(mc.con), 27);
  EXPECT_TRUE(mc.con.inputError);
}

// Without any output flag, the \xf8 byte is written unchanged.
TEST(Write, PromptHasNoLineEndAndLinesDo) {
  MemoryConsole mc("");
  console::WritePrompt(mc.con, "Ziua=");
  console::WriteLine(mc.con, "");
  console::WriteLine(mc.con,
                     "Lat.46\xf8"
                     "5'N");
  EXPECT_EQ(mc.Output(),
            "Ziua=\nLat.46\xf8"
            "5'N\n");
}

// With utf8Output, each set byte becomes its multi-byte UTF-8 sequence, while plain ASCII passes
// as is.
TEST(Write, Utf8TerminalShowsCodePageCharacters) {
  MemoryConsole mc("");
  mc.con.utf8Output = true;
  console::WriteLine(mc.con, "dat\x85 \x83 \x8C 46\xf8");
  EXPECT_EQ(mc.Output(), "dat\xC4\x83 \xC3\xA2 \xC3\xAE 46\xC2\xB0\n");
}

// plainLetters applies to prompts and lines alike: the set's letters become base letters, while
// \xf8 stays one unchanged byte.
TEST(Write, OtherTerminalShowsRomanianLettersAsPlainLetters) {
  MemoryConsole mc("");
  mc.con.plainLetters = true;
  console::WritePrompt(mc.con, "Num\x85rul: ");
  console::WriteLine(mc.con, "dat\x85 \x83 \x8C 46\xf8");
  EXPECT_EQ(mc.Output(), "Numarul: data a i 46\xf8\n");
}

// The first answer has 300 zeros after the point, yet it must read as exactly 1e-301, so such a
// length alone is no error. The next line's 5000 zeros would be worth only 0, but the read rejects
// it.
TEST(ReadReal, LongAnswers) {
  std::string tiny = "0." + std::string(300, '0') + "1\n";
  MemoryConsole mc(tiny + std::string(5000, '0') + " 1\n");
  EXPECT_EQ(console::ReadReal(mc.con), 1e-301);
  EXPECT_FALSE(mc.con.inputError);
  // Far too long to be anything someone typed as a number.
  EXPECT_EQ(console::ReadReal(mc.con), 0);
  EXPECT_TRUE(mc.con.inputError);
}

}  // namespace
