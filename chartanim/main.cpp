// chartanim: a chart wheel that moves on by a typed number of minutes at every key.
#include <cstdio>

#include "chartanim/options.h"
#include "chartanim/program.h"
#include "console/console.h"
#include "wingraph/wingraph.h"

int main(int argc, char* argv[]) {
  const auto commandLine = chartanim::ReadAnimationOptions(argc, argv, stdout, stderr);
  if (!commandLine.options) return commandLine.status;
  console::Console con = console::StandardConsole();
  wingraph::Device dev;
  return chartanim::RunChartAnim(con, dev, *commandLine.options);
}
