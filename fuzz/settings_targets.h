// The readers of the WINGRAPH_* settings and the escaping of message bytes, on any bytes:
// whatever a setting or a value holds, what reaches a message is one line of bounded
// length that a terminal shows as written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "textcore/escaped_bytes.h"
#include "wingraph/settings.h"

namespace fuzzharness {

// The longest text EscapeBytes may give: a text just short enough to be shown whole, every
// byte of it as \xNN (a cut text is shorter still).
inline constexpr std::size_t kLongestEscaped = 4 * textcore::kLongestShownBytes;
static_assert(4 * (textcore::kShownHeadBytes + textcore::kShownTailBytes) +
                  textcore::kCutMark.size() <=
              kLongestEscaped);

inline std::string Utf8(unsigned codePoint) {
  std::string bytes;
  if (codePoint < 0x800) {
    bytes += static_cast<char>(0xC0 | (codePoint >> 6));
  } else {
    bytes += static_cast<char>(0xE0 | (codePoint >> 12));
    bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
  }
  bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
  return bytes;
}

// The characters a terminal obeys rather than shows, in UTF-8: the C1 controls, the Arabic
// letter mark, the directional marks, the separators, embeddings, overrides and isolates.
inline const std::vector<std::string>& HiddenCharacters() {
  static const std::vector<std::string> hidden = [] {
    std::vector<std::string> all;
    for (unsigned c = 0x80; c <= 0x9F; ++c) all.push_back(Utf8(c));
    for (unsigned c : {0x061Cu, 0x200Eu, 0x200Fu}) all.push_back(Utf8(c));
    for (unsigned c = 0x2028; c <= 0x202E; ++c) all.push_back(Utf8(c));
    for (unsigned c = 0x2066; c <= 0x2069; ++c) all.push_back(Utf8(c));
    return all;
  }();
  return hidden;
}

// No control byte and no hidden character: the text stays one line and reads as written.
inline bool ShowsAsWritten(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  for (const std::string& hidden : HiddenCharacters()) {
    if (text.find(hidden) != std::string_view::npos) return false;
  }
  return true;
}

// The \xNN escapes read back.
inline std::string Unescaped(std::string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
      bytes += static_cast<char>(std::stoi(std::string(text.substr(i + 2, 2)), nullptr, 16));
      i += 3;
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}

// Any bytes through the escaping in both modes.
inline void FuzzEscapeBytes(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool fits = size <= textcore::kLongestShownBytes;
  for (const auto kept :
       {textcore::KeptBytes::kAllButControls, textcore::KeptBytes::kPlainAsciiForQuotes}) {
    const std::string shown = textcore::EscapeBytes(bytes, kept);
    Require(ShowsAsWritten(shown), "escaped bytes hold no control and no hidden character");
    Require(shown.size() <= (fits ? 4 * size : kLongestEscaped), "escaped bytes are bounded");
    if (!fits) {
      Require(shown.find(textcore::kCutMark) != std::string::npos, "a long text shows its cut");
      continue;
    }
    // Quotable text escapes its backslashes, so it always reads back; the other mode keeps
    // them, so it reads back where the bytes hold none.
    if (kept == textcore::KeptBytes::kPlainAsciiForQuotes ||
        bytes.find('\\') == std::string_view::npos) {
      Require(Unescaped(shown) == bytes, "a text that fits reads back to its bytes");
    }
  }
}

// The line a setting's problem makes: one line, bounded, shown as written.
inline void RequireShownLine(const std::string& line) {
  Require(ShowsAsWritten(line), "a setting's problem holds no control and no hidden character");
  Require(line.size() <= kLongestEscaped + 100, "a setting's problem is a short line");
}

// Any bytes as a WINGRAPH_KEYS text.
inline void FuzzKeyScript(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const wingraph::KeyScript script = wingraph::ReadKeyScript(text);
  std::size_t tokens = 1;
  for (const char c : text) tokens += c == ',';
  Require(script.codes.size() <= tokens, "at most one key per token");
  std::string rebuilt;
  for (const int code : script.codes) {
    Require(code == wingraph::kFramePasses || (code >= 0 && code <= 255), "keys are 0-255 or .");
    if (!rebuilt.empty()) rebuilt += ',';
    rebuilt += code == wingraph::kFramePasses ? "." : std::to_string(code);
  }
  if (!script.problem.empty()) RequireShownLine(script.problem);
  // The keys taken, written back as a script, read as the same keys and nothing left out.
  const wingraph::KeyScript again = wingraph::ReadKeyScript(rebuilt);
  Require(again.codes == script.codes && again.problem.empty(), "the keys read back alike");
}

// Any bytes as a WINGRAPH_DRIVER value.
inline void FuzzDriverName(const std::uint8_t* data, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  const wingraph::DriverKind kind = wingraph::DriverNamed(name);
  if (kind != wingraph::DriverKind::kUnknown) {
    Require(name.empty() || name == "window" || name == "headless", "only two names choose");
    return;
  }
  RequireShownLine(wingraph::UnknownDriverReason(name));
}

}  // namespace fuzzharness
