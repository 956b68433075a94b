// The example the suite is checked against: 1 January 1980, 12.00 local time, at
// Bucharest typed as longitude -26.06 and latitude 44.26 (zone -2 follows from it).
#pragma once

#include "astrocore/chart.h"

namespace astrotest {

inline constexpr astrocore::ChartInput kChartInput1980{1, 1, 1980, 12.00, -2, -26.06, 44.26};

// The answers to the date questions.
inline constexpr const char* kDateAnswers1980 = "1\n1\n1980\n12.00\n";

// The whole natalchart dialogue: the date, "0" for no city table, the place.
inline constexpr const char* kNatalAnswers1980 = "1\n1\n1980\n12.00\n0\n-26.06\n44.26\n";

// The whole chartanim dialogue: the date, a step of 60 minutes, the place.
inline constexpr const char* kAnimAnswers1980 = "1\n1\n1980\n12.00\n60\n-26.06\n44.26\n";

}  // namespace astrotest
