// The escaping of message bytes: what each mode keeps, the characters that would reorder or
// break a line, and long texts cut around a mark.
#include "textcore/escaped_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using textcore::EscapeBytes;
using textcore::KeptBytes;

TEST(EscapeBytes, KeepsReadableTextAndEscapesWhatHidesOrBreaksALine) {
  const struct {
    std::string bytes;
    std::string allButControls;
    std::string plainAscii;
  } cases[] = {
      {"--utc-offset=+3", "--utc-offset=+3", "--utc-offset=+3"},
      {"a\nb\tc\x1B[31m\x7F", "a\\x0Ab\\x09c\\x1B[31m\\x7F", "a\\x0Ab\\x09c\\x1B[31m\\x7F"},
      {"\"q\\", "\"q\\", "\\x22q\\x5C"},
      // Romanian letters and other alphabets stay readable.
      {"Bra\xC8\x99ov \xCE\xB1", "Bra\xC8\x99ov \xCE\xB1", "Bra\\xC8\\x99ov \\xCE\\xB1"},
      // Right-to-left override, the marks, an isolate, the Arabic mark, a line separator
      // and a C1 control (CSI) written as UTF-8.
      {"x\xE2\x80\xAEgpj.exe", "x\\xE2\\x80\\xAEgpj.exe", "x\\xE2\\x80\\xAEgpj.exe"},
      {"\xE2\x80\x8E\xE2\x80\x8F", "\\xE2\\x80\\x8E\\xE2\\x80\\x8F",
       "\\xE2\\x80\\x8E\\xE2\\x80\\x8F"},
      {"\xE2\x81\xA6\xE2\x81\xA9", "\\xE2\\x81\\xA6\\xE2\\x81\\xA9",
       "\\xE2\\x81\\xA6\\xE2\\x81\\xA9"},
      {"\xD8\x9C|\xE2\x80\xA8|\xC2\x9B", "\\xD8\\x9C|\\xE2\\x80\\xA8|\\xC2\\x9B",
       "\\xD8\\x9C|\\xE2\\x80\\xA8|\\xC2\\x9B"},
      // Neighbours of those ranges are ordinary letters: an en dash, a no-break space.
      {"\xE2\x80\x93\xC2\xA0", "\xE2\x80\x93\xC2\xA0", "\\xE2\\x80\\x93\\xC2\\xA0"},
      // A cut-off sequence at the end is no character to escape as a whole.
      {"\xE2\x80", "\xE2\x80", "\\xE2\\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeBytes(c.bytes, KeptBytes::kAllButControls), c.allButControls) << c.bytes;
    EXPECT_EQ(EscapeBytes(c.bytes, KeptBytes::kPlainAsciiForQuotes), c.plainAscii) << c.bytes;
  }
}

TEST(EscapeBytes, ALongTextKeepsItsBeginningAndEndAroundTheMark) {
  const std::string fits(textcore::kLongestShownBytes, 'a');
  EXPECT_EQ(EscapeBytes(fits, KeptBytes::kAllButControls), fits);

  const std::string head = "--utc-offset wants hours from -14 to 14, not '";
  const std::string tail = "' (the end)";
  const std::string value(131072, '7');
  const std::string shown = EscapeBytes(head + value + tail, KeptBytes::kAllButControls);
  EXPECT_EQ(shown.size(),
            textcore::kShownHeadBytes + textcore::kCutMark.size() + textcore::kShownTailBytes);
  EXPECT_TRUE(shown.starts_with(head + "777")) << shown;
  EXPECT_TRUE(shown.ends_with("777" + tail)) << shown;
  EXPECT_NE(shown.find(std::string("7") + std::string(textcore::kCutMark) + "7"),
            std::string::npos);
}

TEST(EscapeBytes, ACutFallsBetweenCharactersAndCountsBytesBeforeEscaping) {
  // Two-byte letters from the first byte: the head's cut at byte 120 is a letter's start,
  // the tail's at an odd offset is moved on to the next letter.
  std::string letters;
  while (letters.size() < 1001) letters += "\xC8\x9B";  // ț
  letters += "!";
  const std::string shown = EscapeBytes(letters, KeptBytes::kAllButControls);
  const std::size_t mark = shown.find(textcore::kCutMark);
  ASSERT_NE(mark, std::string::npos);
  EXPECT_EQ(mark, textcore::kShownHeadBytes);
  const std::string after = shown.substr(mark + textcore::kCutMark.size());
  EXPECT_TRUE(after.starts_with("\xC8\x9B")) << "the tail starts with a whole letter";
  EXPECT_EQ(after.size(), textcore::kShownTailBytes - 1);

  // Control bytes are counted before they become \xNN, so the line stays bounded.
  const std::string controls(5000, '\x1B');
  const std::string escaped = EscapeBytes(controls, KeptBytes::kAllButControls);
  EXPECT_EQ(escaped.size(), (textcore::kShownHeadBytes + textcore::kShownTailBytes) * 4 +
                                textcore::kCutMark.size());
  EXPECT_EQ(escaped.find('\x1B'), std::string::npos);
}

}  // namespace
