// The lines both chart programs print after their version line.
#pragma once

#include <string>

namespace chartplace {

// Which ephemeris --precise uses, and where the atlas's places come from; each line ends in
// a line end.
std::string ChartVersionNote();

}  // namespace chartplace
