// The planetarium program's command line.
#pragma once

#include <cstdio>
#include <string_view>

namespace planetarium {

inline constexpr std::string_view kProgramName = "planetarium";

struct PlanetariumOptions {
  bool birthDateGiven = false;  // the clock line's age counts from --birth-date
  int birthYear = 0;
  int birthMonth = 0;
  int birthDay = 0;
};

// Reads the command line into `options`. True: run the program. False: end at once with
// `status` (--help, --version, or one line on `err` about a wrong option or value).
bool ReadPlanetariumOptions(int argc, char* const argv[], PlanetariumOptions& options, int& status,
                            std::FILE* out, std::FILE* err);

}  // namespace planetarium
