// natalchart: a birth chart from a date, a time and a place typed on the console.
#include <csignal>
#include <cstdio>

#include "console/console.h"
#include "fileset/file_set.h"
#include "natalchart/options.h"
#include "natalchart/program.h"
#include "wingraph/wingraph.h"

int main(int argc, char* argv[]) {
  const auto commandLine = natalchart::ReadNatalOptions(argc, argv, stdout, stderr);
  if (!commandLine.options) return commandLine.status;
  // Here, not in the run: before the window's thread starts, and only for a real process.
  if (!commandLine.options->saveDir.empty()) fileset::GuardAgainstInterruption();
  // A batch writes until its reader goes away (| head), then stops quietly.
  if (!commandLine.options->batchFile.empty()) std::signal(SIGPIPE, SIG_IGN);
  console::Console con = console::StandardConsole();
  wingraph::Device dev;
  return natalchart::RunNatalChart(con, dev, *commandLine.options);
}
