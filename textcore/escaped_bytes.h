// Bytes written as \xNN where they could break a one-line message or hide in it: the one
// escaping used by the console's and the command line's error lines.
#pragma once

#include <string>
#include <string_view>

namespace textcore {

// Which bytes a message keeps as they are; every other byte becomes \xNN.
enum class KeptBytes {
  // All but the control bytes (below 0x20, and 0x7F): a value typed in any alphabet stays
  // readable, and the line stays one line.
  kAllButControls,
  // Printable ASCII only, without " and \, so that the text can stand between double quotes
  // and every other byte shows as a number.
  kPlainAsciiForQuotes,
};

// "\xNN" for one byte, two upper-case hexadecimal digits.
std::string EscapedByte(unsigned char byte);

// The bytes with every byte `kept` does not keep written as EscapedByte.
std::string EscapeBytes(std::string_view bytes, KeptBytes kept);

}  // namespace textcore
