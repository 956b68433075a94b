// The animated chart program's command line.
#pragma once

#include <cstdio>

namespace chartanim {

struct AnimationOptions {
  bool precise = false;         // every frame's chart from the ephemeris library
  bool utcOffsetGiven = false;  // the zone comes from --utc-offset, not the fixed one
  double utcOffsetHours = 0;    // hours east of Greenwich, -14..14
};

// Reads the command line into `options`. True: run the program. False: end at once with
// `status` (--help, --version, or one line on `err` about a wrong option or value).
bool ReadAnimationOptions(int argc, char* const argv[], AnimationOptions& options, int& status,
                          std::FILE* out, std::FILE* err);

}  // namespace chartanim
