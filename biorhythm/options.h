// The biorhythm program's command line.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "cmdline/option_table.h"
#include "cmdline/save_formats.h"

namespace biorhythm {

inline constexpr std::string_view kProgramName = "biorhythm";

struct BiorhythmOptions {
  std::string saveDir;           // where each shown screen is written as a PNG; empty: nowhere
  cmdline::SaveFormats formats;  // the kinds of file written (--format): no JSON here
};

// Reads the command line: the options to run with, or the status to end with at once
// (--help, --version, or one line on `err` about a wrong option or value).
cmdline::CommandLine<BiorhythmOptions> ReadBiorhythmOptions(int argc, char* const argv[],
                                                            std::FILE* out, std::FILE* err);

}  // namespace biorhythm
