// The chart programs' --version lines after the version.
#include "chartplace/version_note.h"

#include "atlas/atlas.h"
#include "cmdline/precise_note.h"

namespace chartplace {

std::string ChartVersionNote() {
  return cmdline::PreciseVersionText() + std::string(atlas::kAtlasCredit) + "\n";
}

}  // namespace chartplace
