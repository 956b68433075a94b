// Compiled by the tests on its own, not linked: REFUSED=1 and REFUSED=2 must not compile,
// and the compiler's message names why; without REFUSED it compiles.
#include <string_view>

#include "textcore/cp437_literal.h"

using textcore::literals::operator""_cp437;

#if REFUSED == 1
// ș (s with comma below) has no byte in the set.
constexpr std::string_view kText = "Târgu Mureș"_cp437;
#elif REFUSED == 2
// A byte escape is no UTF-8 character.
constexpr std::string_view kText = "T\x83rgu Mures"_cp437;
#else
constexpr std::string_view kText = "Târgu Mures"_cp437;
#endif
