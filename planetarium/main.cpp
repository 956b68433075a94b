// planetarium: the solar system seen from above, following the clock or stepped by keys.
#include <cstdio>

#include "planetarium/options.h"
#include "planetarium/program.h"
#include "wingraph/wingraph.h"

int main(int argc, char* argv[]) {
  planetarium::PlanetariumOptions options;
  int status = 0;
  if (!planetarium::ReadPlanetariumOptions(argc, argv, options, status, stdout, stderr)) {
    return status;
  }
  wingraph::Device dev;
  return planetarium::RunPlanetarium(dev, options);
}
