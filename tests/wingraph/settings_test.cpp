// The WINGRAPH_* settings read: the driver a name chooses, and the key script with its one
// line about the tokens left out, whatever the setting holds.
#include "wingraph/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wingraph::DriverKind;

// An empty setting picks the window driver. Names must match exactly, so a change of case, a
// trailing newline or a leading space each give kUnknown.
TEST(DriverNamed, OnlyTheTwoNamesChooseADriver) {
  EXPECT_EQ(wingraph::DriverNamed(""), DriverKind::kWindow);
  EXPECT_EQ(wingraph::DriverNamed("window"), DriverKind::kWindow);
  EXPECT_EQ(wingraph::DriverNamed("headless"), DriverKind::kHeadless);
  for (const char* name : {"Headless", "headless\n", " window", "vga"}) {
    EXPECT_EQ(wingraph::DriverNamed(name), DriverKind::kUnknown) << name;
  }
  // The reason quotes the name with control bytes written as \xHH, so a newline becomes \x0A and
  // the message stays on one line with no raw escape byte.
  EXPECT_EQ(wingraph::UnknownDriverReason("headless\nrm -rf\x1B[2J"),
            "unknown WINGRAPH_DRIVER \"headless\\x0Arm -rf\\x1B[2J\" (use \"window\" or "
            "\"headless\")");
}

// Tokens split on commas, with spaces dropped, empty tokens skipped and "." read as kFramePasses.
// One bad token is named alone, while several add a count. Bytes outside printable ASCII are
// escaped even inside a token, so "\xE2\x80\xAE9" stays one quoted token.
TEST(ReadKeyScript, TokensLeftOutAreNamedOnOneEscapedLine) {
  const struct {
    std::string text;
    std::vector<int> codes;
    std::string problem;
  } cases[] = {
      {"32, 0,75 ,.,255", {32, 0, 75, wingraph::kFramePasses, 255}, ""},
      {",, ,", {}, ""},
      {"27,abc", {27}, "WINGRAPH_KEYS: ignoring \"abc\" (not 0-255 or .)"},
      {"a,b,c,d",
       {},
       "WINGRAPH_KEYS: ignoring \"a\", \"b\", \"c\", \"d\" (4 tokens, not 0-255 or .)"},
      {"1,\x1B[2J,\xE2\x80\xAE"
       "9",
       {1},
       "WINGRAPH_KEYS: ignoring \"\\x1B[2J\", \"\\xE2\\x80\\xAE9\" (2 tokens, not 0-255 or .)"},
  };
  for (const auto& c : cases) {
    const wingraph::KeyScript script = wingraph::ReadKeyScript(c.text);
    EXPECT_EQ(script.codes, c.codes) << c.text;
    EXPECT_EQ(script.problem, c.problem) << c.text;
  }
}

// Each ",x\n" token reads as "x", so the newline is dropped. The line is cut short under 500
// characters, yet it still reports all 30000 tokens in its count.
TEST(ReadKeyScript, ThirtyThousandBadTokensMakeOneShortLine) {
  std::string text = "32";
  for (int i = 0; i < 30000; ++i) text += ",x\n";
  const wingraph::KeyScript script = wingraph::ReadKeyScript(text);
  EXPECT_EQ(script.codes, std::vector<int>{32});
  EXPECT_LT(script.problem.size(), 500u) << script.problem;
  EXPECT_EQ(script.problem.find('\n'), std::string::npos);
  EXPECT_TRUE(script.problem.starts_with("WINGRAPH_KEYS: ignoring \"x\", \"x\"")) << script.problem;
  EXPECT_TRUE(script.problem.ends_with("(30000 tokens, not 0-255 or .)")) << script.problem;
}

}  // namespace
