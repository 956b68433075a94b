// The planetarium program: the solar system following the clock, stepped by keys.
#pragma once

#include <string_view>

#include "planetarium/options.h"
#include "wingraph/wingraph.h"

namespace planetarium {

inline constexpr std::string_view kWindowTitle = "PLANETARIU";
inline constexpr int kWindowMode = wingraph::kMode800x600;

// Opens the window, runs the frame loop until Esc and closes the window; returns the exit
// status: 1, with one line on standard error, when no window can be opened.
int RunPlanetarium(wingraph::Device& dev, const PlanetariumOptions& options = {});

}  // namespace planetarium
