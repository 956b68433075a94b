// planetarium: the solar system seen from above, following the clock or stepped by keys.
#include "planetarium/controls.h"
#include "wingraph/wingraph.h"

int main() {
  if (!wingraph::PrepareGraphFor("planetarium")) return 1;  // glyphs render while the window opens
  wingraph::Device dev;
  planetarium::RunPlanetarium(dev);
  return 0;
}
