// The WINGRAPH_* settings a run takes from the environment (the driver's name, the key
// script) read into plain values, each problem said in one line whatever the setting holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wingraph {

enum class DriverKind {
  kWindow,    // "window", or the setting empty or unset
  kHeadless,  // "headless"
  kUnknown,   // anything else
};

// The driver a WINGRAPH_DRIVER value names.
DriverKind DriverNamed(std::string_view name);

// Why a WINGRAPH_DRIVER value names no driver, on one line with the value escaped:
// unknown WINGRAPH_DRIVER "vga" (use "window" or "headless").
std::string UnknownDriverReason(std::string_view name);

// The "." token of a key script: one KeyPressed call answers false.
inline constexpr int kFramePasses = -1;

struct KeyScript {
  std::vector<int> codes;  // 0..255 or kFramePasses, in the order given
  // One line (without the "wingraph: " before it) naming the tokens left out; empty when
  // every token was a key or empty.
  std::string problem;
};

// A WINGRAPH_KEYS text: comma-separated decimal codes 0..255 and ".", blanks around a token
// ignored; empty tokens pass silently, any other token is left out and named in `problem`.
KeyScript ReadKeyScript(std::string_view text);

}  // namespace wingraph
