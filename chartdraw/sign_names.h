// The zodiac signs' names as the charts write them, in the programs' bytes.
#pragma once

#include <array>
#include <string_view>

#include "astrocore/chart.h"
#include "textcore/cp437_literal.h"

namespace chartdraw {

using textcore::literals::operator""_cp437;

// Sign names, index 1..12 (index 0 is empty).
inline constexpr std::array<std::string_view, astrocore::kSignCount + 1> SignName = {
    "",
    "Berbec"_cp437,
    "Taur"_cp437,
    "Gemeni"_cp437,
    "Rac"_cp437,
    "Leu"_cp437,
    "Fecioară"_cp437,
    "Balantă"_cp437,
    "Scorpion"_cp437,
    "Săgetător"_cp437,
    "Capricorn"_cp437,
    "Vărsător"_cp437,
    "Pesti"_cp437};

}  // namespace chartdraw
