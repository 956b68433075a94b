// Bytes written as \xNN where they could break a one-line message or hide in it, and a long
// text cut to a readable length: the one escaping used by the console's, the command line's
// and the window's error lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace textcore {

// Which bytes a message keeps as they are; every other byte becomes \xNN.
enum class KeptBytes {
  // All but the control bytes (below 0x20, and 0x7F) and the UTF-8 forms of the characters
  // that move or reorder what follows them (the C1 controls, the line and paragraph
  // separators and the bidirectional marks, embeddings, overrides and isolates): a value
  // typed in any alphabet stays readable, and the line stays one line that reads as written.
  kAllButControls,
  // Printable ASCII only, without " and \, so that the text can stand between double quotes
  // and every other byte shows as a number.
  kPlainAsciiForQuotes,
};

// A text longer than this many bytes is shown cut: its first kShownHeadBytes and its last
// kShownTailBytes (each moved to a character boundary) with kCutMark between. The beginning
// says what the message is about and the end how it closes, while a value of any size in
// between cannot flood the terminal.
inline constexpr std::size_t kLongestShownBytes = 200;
inline constexpr std::size_t kShownHeadBytes = 120;
inline constexpr std::size_t kShownTailBytes = 60;
// Plain ASCII, so the cut reads the same in every locale.
inline constexpr std::string_view kCutMark = "...";

// "\xNN" for one byte, two upper-case hexadecimal digits.
std::string EscapedByte(unsigned char byte);

// The bytes with every byte `kept` does not keep written as EscapedByte, cut as described
// above when they are longer than kLongestShownBytes.
std::string EscapeBytes(std::string_view bytes, KeptBytes kept);

}  // namespace textcore
