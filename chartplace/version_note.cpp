// The chart programs' --version lines after the version.
#include "chartplace/version_note.h"

#include "astrocore/precise_chart.h"
#include "atlas/atlas.h"

namespace chartplace {

std::string ChartVersionNote() {
  return astrocore::PreciseVersionNote() + std::string(atlas::kAtlasCredit) + "\n";
}

}  // namespace chartplace
