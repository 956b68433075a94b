// The text console: prompts, line-wise reads of numbers and texts with the input-error
// state, single-key reads, and the bytes of the programs' character set (textcore/charset.h)
// shown as the terminal can show them.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace console {

struct Console {
  std::FILE* in = nullptr;
  std::FILE* out = nullptr;
  // Set by an answer that is not a number or by the end of input. From then on every
  // answer reads as 0 and every prompt and output line is suppressed, for the whole run.
  bool inputError = false;
  bool utf8Output = false;  // out is a UTF-8 terminal: show the set's bytes as characters
  // out is a terminal of another character set: the Romanian letters (0x83 â, 0x85 ă,
  // 0x8C î) are written as plain a and i, every other byte as it is. A pipe or a file
  // (neither flag set) gets every byte unchanged.
  bool plainLetters = false;
  // in is a UTF-8 terminal: typed characters become the set's bytes, letters it lacks (ș, ț,
  // Ă, ...) their plain letter.
  bool utf8Input = false;
  bool terminalInput = false;
  std::FILE* err = nullptr;  // where a failed answer is reported (see ReportInputFailure)

  // The first answer that failed, kept for the one line on standard error at the end.
  // Prompts are not written after a failure, so the question last asked is the failed one.
  std::string lastPrompt;    // the question last asked
  std::string failedAnswer;  // what was read instead of a number
  bool inputEnded = false;   // the answer failed because the input ended
};

// The process's standard input, output and error, with the terminal and the locale's character
// set detected (only queried: number formatting stays as it is). Standard input on a
// terminal is made unbuffered, so a single-key read sees exactly the keys not yet read;
// call this before anything reads standard input.
Console StandardConsole();
// A console over the given streams, bytes passed unchanged (for tests and pipes).
Console StreamConsole(std::FILE* in, std::FILE* out);

// Writes text without a line end and flushes (the answer is typed on the same line).
void WritePrompt(Console& con, std::string_view text);
// Writes text and a line end.
void WriteLine(Console& con, std::string_view text);
// Sends what was written so far to the screen (before a window opens over it).
void Flush(Console& con);

// Reads one real number: blanks and empty lines before it are skipped, the token ends at
// a blank or the line end, the rest of the line is discarded. A number is an optional
// sign, digits with an optional decimal point and an optional exponent ("12", "-26.06",
// ".5", "5.", "1e3"). Not a number (also "nan", "inf" and anything beyond the largest
// finite double, such as "1e999"), or the end of input: the input-error state begins and
// 0 is returned. A number too small to represent reads as 0.
double ReadReal(Console& con);
// Reads one whole number (optional sign and digits) and returns it modulo `modulus`
// (256 for a byte, 65536 for a 16-bit word; 0 for the full unsigned range), exact for
// any number of digits (a token of more than 4096 characters is not a number); negative
// values wrap as in two's complement. A fraction or an exponent is not a whole number.
unsigned ReadWhole(Console& con, unsigned modulus);
// Reads the rest of the current line, or the next line, without its line end (a CR before
// it is dropped too). A last line without a line end counts; nothing left at all is the
// end of input. Typed on a UTF-8 terminal, the text comes back as the set's bytes. Only the
// first 4096 bytes of a line are kept; the rest of it is read and dropped.
std::string ReadLine(Console& con);
// The code of the Esc key as ReadSingleKey gives it.
inline constexpr int kKeyEsc = 27;

// Flushes the output, then reads one key without echo and without Enter on a terminal,
// exactly one byte from a pipe. Esc (kKeyEsc) at the end of input (which begins the
// input-error state) and in the input-error state, so a listing waiting for Esc ends.
// On a terminal an arrow or function key gives 0, not Esc.
int ReadSingleKey(Console& con);

// On a terminal an answer that is not a number is not a failure: the console says so in a
// short line and asks the same question again, and only the end of input (Ctrl-D) fails.
// From a pipe or a file the first failure begins the input-error state as described above.

// Whether an answer failed (not a number, or the end of input) during the run.
bool InputFailed(const Console& con);
// Whether the user ended the input at a question on a terminal: the program should stop
// at once, without opening its window.
bool InputEndedOnTerminal(const Console& con);
// "natalchart: <message>" as one line on `con.err` (nothing without one).
void ReportError(const Console& con, std::string_view program, std::string_view message);
// One line on `con.err` naming the question and what was read instead of a number, or
// that the input ended there: "natalchart: the answer to "Ziua=" is not a number: "12a"".
// Nothing when no answer failed.
void ReportInputFailure(const Console& con, std::string_view program);

}  // namespace console
