// planetarium: the solar system seen from above, following the clock or stepped by keys.
#include <cstdio>

#include "planetarium/options.h"
#include "planetarium/program.h"
#include "wingraph/wingraph.h"

int main(int argc, char* argv[]) {
  const auto commandLine = planetarium::ReadPlanetariumOptions(argc, argv, stdout, stderr);
  if (!commandLine.options) return commandLine.status;
  wingraph::Device dev;
  return planetarium::RunPlanetarium(dev, *commandLine.options);
}
