// The biorhythm program's command line.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace biorhythm {

inline constexpr std::string_view kProgramName = "biorhythm";

struct BiorhythmOptions {
  std::string saveDir;  // where each shown screen is written as a PNG; empty: nowhere
};

// Reads the command line into `options`. True: run the program. False: end at once with
// `status` (--help, --version, or one line on `err` about a wrong option or value).
bool ReadBiorhythmOptions(int argc, char* const argv[], BiorhythmOptions& options, int& status,
                          std::FILE* out, std::FILE* err);

}  // namespace biorhythm
