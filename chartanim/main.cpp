// chartanim: a chart wheel that moves on by a typed number of minutes at every key.
#include "chartanim/program.h"
#include "console/console.h"
#include "wingraph/wingraph.h"

int main() {
  console::Console con = console::StandardConsole();
  wingraph::Device dev;
  return chartanim::RunChartAnim(con, dev);
}
