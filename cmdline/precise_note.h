// What the chart programs say about the ephemeris behind --precise: the lines --version adds,
// and the one note at the start of a --precise run when something in the library's search
// path was left out or is not used.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace cmdline {

// "Precise positions (--precise): <the ephemeris>" and a line end, then the note, when there
// is one, indented on a line of its own; the --version text of the chart programs.
std::string PreciseVersionText();

// The note, when there is one, as "<program>: <note>" on one line of `err`. A --precise run
// calls it before it starts any thread: this is where the ephemeris is chosen.
void ReportPreciseNote(std::FILE* err, std::string_view program);

}  // namespace cmdline
