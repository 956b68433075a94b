// Console reads and writes over FILE streams; see console.h.
#include "console/console.h"

#include <langinfo.h>
#include <locale.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/terminal_key.h"
#include "textcore/charset.h"
#include "textcore/cp437_literal.h"
#include "textcore/escaped_bytes.h"

namespace console {

namespace {

using textcore::literals::operator""_cp437;

// Shown on a terminal when an answer is not a number, before the question comes again:
// "Not a number; try once more."
constexpr std::string_view kNotANumberNote = "Nu este un număr; mai încearcă o dată."_cp437;
// The longest part of a wrong answer quoted on standard error.
constexpr std::size_t kQuotedAnswerLength = 40;
// Longer answers are not taken as numbers (no one types a number that long).
constexpr std::size_t kMaxTokenLength = 4096;

void WriteBytes(Console& con, std::string_view text) {
  if (con.out == nullptr) return;
  if (con.utf8Output || con.plainLetters) {
    const std::string shown =
        con.utf8Output ? textcore::Cp437ToUtf8(text) : textcore::PlainRomanian(text);
    std::fwrite(shown.data(), 1, shown.size(), con.out);
  } else {
    std::fwrite(text.data(), 1, text.size(), con.out);
  }
}

int GetByte(Console& con) {
  return con.in == nullptr ? EOF : std::getc(con.in);
}

bool IsBlank(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads past blanks and empty lines and returns the next token (up to a blank, the line
// end or the end of input), then discards the rest of its line. False at the end of input.
bool ReadToken(Console& con, std::string& token) {
  int c = GetByte(con);
  while (c != EOF && (IsBlank(c) || c == '\n')) c = GetByte(con);
  if (c == EOF) return false;
  token.clear();
  while (c != EOF && !IsBlank(c) && c != '\n') {
    // Past the limit the token is kept marked as too long, so memory stays bounded.
    if (token.size() <= kMaxTokenLength) token += static_cast<char>(c);
    c = GetByte(con);
  }
  while (c != EOF && c != '\n') c = GetByte(con);
  return true;
}

// Optional sign and at least one digit, nothing else.
bool IsWholeNumberText(std::string_view text) {
  if (text.size() > kMaxTokenLength) return false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// A real number as people type it: optional sign, digits with an optional point (at
// least one digit on either side), and an optional exponent. No words such as "inf".
bool IsRealNumberText(std::string_view text) {
  if (text.size() > kMaxTokenLength) return false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t intStart = i;
  i = SkipDigits(text, i);
  std::size_t digits = i - intStart;
  if (i < text.size() && text[i] == '.') {
    std::size_t fracStart = ++i;
    i = SkipDigits(text, i);
    digits += i - fracStart;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t expStart = i;
    i = SkipDigits(text, i);
    if (i == expStart) return false;
  }
  return i == text.size();
}

// The value of a checked real-number text; false when it lies beyond the largest finite
// double, which the program could not compute with.
bool RealValue(std::string text, double& value) {
  if (text[0] == '+') text.erase(0, 1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc()) return true;
  // Out of range: too small gives zero (or the nearest tiny value), too large is refused.
  // Read in the C locale, whatever the environment says about decimal points.
  locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  if (cLocale == static_cast<locale_t>(0)) return false;
  double near = strtod_l(text.c_str(), nullptr, cLocale);
  freelocale(cLocale);
  if (std::isinf(near)) return false;
  value = near;
  return true;
}

unsigned WholeModulo(std::string_view text, unsigned modulus) {
  bool negative = text[0] == '-';
  if (text[0] == '+' || text[0] == '-') text.remove_prefix(1);
  // A modulus of 0 stands for the full unsigned range, 2^32.
  unsigned long long m = modulus == 0 ? (1ULL << 32) : modulus;
  unsigned long long r = 0;
  for (char c : text) r = (r * 10 + static_cast<unsigned>(c - '0')) % m;
  if (negative) r = (m - r) % m;
  return static_cast<unsigned>(r);
}

// Remembers the first failed answer and begins the input-error state. At the end of
// input on a terminal the cursor still stands after the question: end its line, so the
// shell's prompt starts on a line of its own.
void FailAnswer(Console& con, bool ended, std::string_view answer) {
  if (ended && con.terminalInput && con.out != nullptr) {
    std::fputc('\n', con.out);
    std::fflush(con.out);
  }
  con.inputError = true;
  con.inputEnded = ended;
  con.failedAnswer.assign(answer.substr(0, kQuotedAnswerLength));
}

// On a terminal a wrong answer is asked again; true when the question was asked again.
bool AskAgain(Console& con) {
  if (!con.terminalInput) return false;
  WriteBytes(con, kNotANumberNote);
  WriteBytes(con, "\n");
  WriteBytes(con, con.lastPrompt);
  if (con.out != nullptr) std::fflush(con.out);
  return true;
}

// Printable ASCII as it is, every other byte as \xNN, so the error line stays one line.
std::string Quoted(std::string_view bytes) {
  std::string text = "\"";
  text += textcore::EscapeBytes(bytes, textcore::KeptBytes::kPlainAsciiForQuotes);
  return text + "\"";
}

bool CodesetIsUtf8() {
  locale_t loc = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return false;
  const char* codeset = nl_langinfo_l(CODESET, loc);
  bool utf8 =
      codeset != nullptr && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0);
  freelocale(loc);
  return utf8;
}

}  // namespace

Console StandardConsole() {
  Console con = StreamConsole(stdin, stdout);
  con.err = stderr;
  con.terminalInput = isatty(STDIN_FILENO) == 1;
  bool utf8 = CodesetIsUtf8();
  const bool terminalOutput = isatty(STDOUT_FILENO) == 1;
  con.utf8Output = utf8 && terminalOutput;
  con.plainLetters = !utf8 && terminalOutput;
  con.utf8Input = utf8 && con.terminalInput;
  if (con.terminalInput) {
    // Unbuffered, so a single-key read sees in the terminal exactly the keys not yet read.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
  }
  return con;
}

Console StreamConsole(std::FILE* in, std::FILE* out) {
  Console con;
  con.in = in;
  con.out = out;
  return con;
}

void WritePrompt(Console& con, std::string_view text) {
  if (con.inputError) return;
  con.lastPrompt.assign(text);
  WriteBytes(con, text);
  if (con.out != nullptr) std::fflush(con.out);
}

void WriteLine(Console& con, std::string_view text) {
  if (con.inputError) return;
  WriteBytes(con, text);
  WriteBytes(con, "\n");
}

void Flush(Console& con) {
  if (con.out != nullptr) std::fflush(con.out);
}

double ReadReal(Console& con) {
  if (con.inputError) return 0;
  std::string token;
  double value = 0;
  for (;;) {
    if (!ReadToken(con, token)) {
      FailAnswer(con, true, "");
      return 0;
    }
    if (IsRealNumberText(token) && RealValue(token, value)) return value;
    if (!AskAgain(con)) break;
  }
  FailAnswer(con, false, token);
  return 0;
}

unsigned ReadWhole(Console& con, unsigned modulus) {
  if (con.inputError) return 0;
  std::string token;
  for (;;) {
    if (!ReadToken(con, token)) {
      FailAnswer(con, true, "");
      return 0;
    }
    if (IsWholeNumberText(token)) return WholeModulo(token, modulus);
    if (!AskAgain(con)) break;
  }
  FailAnswer(con, false, token);
  return 0;
}

std::string ReadLine(Console& con) {
  if (con.inputError) return {};
  std::string line;
  int c = GetByte(con);
  if (c == EOF) {
    FailAnswer(con, true, "");
    return {};
  }
  // No text the programs ask for is anywhere near this long; the cap keeps a stream without
  // line ends from growing the line without end.
  while (c != EOF && c != '\n') {
    if (line.size() < kMaxTokenLength) line += static_cast<char>(c);
    c = GetByte(con);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return con.utf8Input ? textcore::Utf8ToCp437(line) : line;
}

int ReadSingleKey(Console& con) {
  // Without input the listing must still end, so the key is Esc.
  if (con.inputError) return kKeyEsc;
  if (con.out != nullptr) std::fflush(con.out);
  int key = con.terminalInput ? ReadTerminalKey(fileno(con.in), con.utf8Input) : GetByte(con);
  if (key == EOF) {
    FailAnswer(con, true, "");
    return kKeyEsc;
  }
  return key;
}

bool InputFailed(const Console& con) {
  return con.inputError;
}

bool InputEndedOnTerminal(const Console& con) {
  return con.inputEnded && con.terminalInput;
}

void ReportError(const Console& con, std::string_view program, std::string_view message) {
  if (con.err == nullptr) return;
  const std::string line = std::string(program) + ": " + std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), con.err);
  std::fflush(con.err);
}

void ReportInputFailure(const Console& con, std::string_view program) {
  if (!con.inputError) return;
  if (con.inputEnded) {
    ReportError(con, program, "the input ended at the question " + Quoted(con.lastPrompt));
  } else {
    ReportError(con, program,
                "the answer to " + Quoted(con.lastPrompt) +
                    " is not a number: " + Quoted(con.failedAnswer));
  }
}

}  // namespace console
