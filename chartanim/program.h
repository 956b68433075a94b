// The animated chart program: the clock questions, then one wheel per key until Esc.
#pragma once

#include <string_view>

#include "chartanim/options.h"
#include "console/console.h"
#include "wingraph/wingraph.h"

namespace chartanim {

inline constexpr std::string_view kWindowTitle = "ASTROGRAMA ANIMATA";
inline constexpr int kWindowMode = wingraph::kMode800x600;

// The whole program, from the first question to the closed window; returns the exit status:
// 1, with one line on standard error, when no window can be opened, when an answer failed
// (at once, without a window, when the input ended on a terminal), when the chosen source
// cannot chart a frame's date (for the typed date, before the window opens), or when the
// typed time never happened in the chosen zone (without a window). With --find-place it only
// lists the places (status 1 when none matched), without a window.
int RunChartAnim(console::Console& con, wingraph::Device& dev,
                 const AnimationOptions& options = {});

}  // namespace chartanim
