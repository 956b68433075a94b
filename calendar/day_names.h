// The Romanian names of the days of the week, as the programs show them.
#pragma once

#include <array>
#include <string_view>

namespace calendar {

// Sunday to Saturday, index 0 to 6.
inline constexpr std::array<std::string_view, 7> kDayNames = {
    "Duminica", "Luni", "Marti", "Miercuri", "Joi", "Vineri", "Sambata"};

}  // namespace calendar
