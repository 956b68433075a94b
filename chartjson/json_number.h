// A JSON number for a double: the fewest significant digits that read back to the same double,
// laid out as the chart files have always written them ("2.0" for a whole double, "0.001234",
// "1.5e-7" and "1e21" beyond those).
#pragma once

#include <cstddef>

namespace chartjson {

// The room WriteJsonNumber takes: its longest text (a sign, "0.", five zeros and seventeen
// digits, 25 bytes) and scratch bytes it may write past the end of a shorter one.
inline constexpr std::size_t kLongestJsonNumber = 40;

// Writes the finite `value` at `at` (kLongestJsonNumber bytes free) and returns its end.
char* WriteJsonNumber(char* at, double value);

}  // namespace chartjson
