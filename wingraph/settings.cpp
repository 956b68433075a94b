// The WINGRAPH_DRIVER and WINGRAPH_KEYS settings read; see settings.h.
#include "wingraph/settings.h"

#include <cctype>

#include "textcore/escaped_bytes.h"

namespace wingraph {

namespace {

constexpr int kLargestCode = 255;
// Three digits is enough for 255, so "0255" is rejected though its value fits, while "007" reads
// as 7.
constexpr std::size_t kLongestCodeText = 3;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

// A decimal code 0..255 or "."; false for anything else.
bool ReadToken(std::string_view token, int& value) {
  if (token == ".") {
    // "." maps to kFramePasses, which is negative and so cannot collide with a key code.
    value = kFramePasses;
    return true;
  }
  // The length limit keeps code to at most 999 before the range check, so it cannot overflow.
  if (token.empty() || token.size() > kLongestCodeText) return false;
  int code = 0;
  for (const char c : token) {
    if (c < '0' || c > '9') return false;
    code = code * 10 + (c - '0');
  }
  if (code > kLargestCode) return false;
  value = code;
  return true;
}

std::string Escaped(std::string_view text) {
  return textcore::EscapeBytes(text, textcore::KeptBytes::kAllButControls);
}

}  // namespace

DriverKind DriverNamed(std::string_view name) {
  // An empty name, as an unset variable gives, selects the window driver.
  if (name.empty() || name == "window") return DriverKind::kWindow;
  if (name == "headless") return DriverKind::kHeadless;
  return DriverKind::kUnknown;
}

std::string UnknownDriverReason(std::string_view name) {
  return "unknown WINGRAPH_DRIVER \"" + Escaped(name) + "\" (use \"window\" or \"headless\")";
}

KeyScript ReadKeyScript(std::string_view text) {
  KeyScript script;
  // The tokens left out, quoted, joined; escaped and cut as a whole, so thousands of them
  // still make one line of readable length.
  std::string leftOut;
  std::size_t leftOutCount = 0;
  std::size_t start = 0;
  // The `<=` lets the text after the last comma be read as a token. For "13,,." the tokens are
  // "13", "" and ".", giving codes {13, -1}. An empty text yields one empty token and no codes.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    const std::string_view token = Trim(text.substr(start, comma - start));
    int value = 0;
    if (ReadToken(token, value)) {
      script.codes.push_back(value);
    } else if (!token.empty()) {
      // The count is tested before it is increased, so ", " goes before every token except the
      // first.
      if (leftOutCount++ > 0) leftOut += ", ";
      leftOut.append(1, '"').append(token).append(1, '"');
    }
    start = comma + 1;
  }
  if (leftOutCount == 1) {
    // Escaped works on the joined list as a whole, and the count is stated only when more than one
    // token was left out.
    script.problem = "WINGRAPH_KEYS: ignoring " + Escaped(leftOut) + " (not 0-255 or .)";
  } else if (leftOutCount > 1) {
    script.problem = "WINGRAPH_KEYS: ignoring " + Escaped(leftOut) + " (" +
                     std::to_string(leftOutCount) + " tokens, not 0-255 or .)";
  }
  return script;
}

}  // namespace wingraph
