// natalchart: a birth chart from a date, a time and a place typed on the console.
#include <cstdio>

#include "console/console.h"
#include "natalchart/options.h"
#include "natalchart/program.h"
#include "wingraph/wingraph.h"

int main(int argc, char* argv[]) {
  const auto commandLine = natalchart::ReadNatalOptions(argc, argv, stdout, stderr);
  if (!commandLine.options) return commandLine.status;
  console::Console con = console::StandardConsole();
  wingraph::Device dev;
  return natalchart::RunNatalChart(con, dev, *commandLine.options);
}
