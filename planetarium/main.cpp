// planetarium: the solar system seen from above, following the clock or stepped by keys.
#include "planetarium/program.h"
#include "wingraph/wingraph.h"

int main() {
  wingraph::Device dev;
  return planetarium::RunPlanetarium(dev);
}
