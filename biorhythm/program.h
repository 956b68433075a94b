// The biorhythm program: the dialogue, then the chart of the day stepped by the arrows.
#pragma once

#include <string_view>

#include "biorhythm/options.h"
#include "console/console.h"
#include "wingraph/wingraph.h"

namespace biorhythm {

inline constexpr std::string_view kWindowTitle = "BIORITMURI";
inline constexpr int kWindowMode = wingraph::kMode640x480;

// The whole program, from the first question to the closed window; returns the exit status:
// 1, with one line on standard error, when no window can be opened, when an answer failed
// (at once, without a window, when the input ended on a terminal), or when a screen for
// --save or the console output could not be written (after the window closed; the folder
// then keeps what it held).
int RunBiorhythm(console::Console& con, wingraph::Device& dev,
                 const BiorhythmOptions& options = {});

}  // namespace biorhythm
