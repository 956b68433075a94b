// The planetarium program's command line.
#pragma once

#include <cstdio>
#include <string_view>

#include "cmdline/option_table.h"

namespace planetarium {

inline constexpr std::string_view kProgramName = "planetarium";

struct PlanetariumOptions {
  bool birthDateGiven = false;  // the clock line's age counts from --birth-date
  int birthYear = 0;
  int birthMonth = 0;
  int birthDay = 0;
};

// Reads the command line: the options to run with, or the status to end with at once
// (--help, --version, or one line on `err` about a wrong option or value).
cmdline::CommandLine<PlanetariumOptions> ReadPlanetariumOptions(int argc, char* const argv[],
                                                                std::FILE* out, std::FILE* err);

}  // namespace planetarium
