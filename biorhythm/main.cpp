// biorhythm: asks for a name, a birth date and a current date, draws the four cycles and
// their mean with advice for the day, and steps the day with the arrow keys until Esc.
#include <cstdio>

#include "biorhythm/options.h"
#include "biorhythm/program.h"
#include "console/console.h"
#include "wingraph/wingraph.h"

int main(int argc, char* argv[]) {
  const auto commandLine = biorhythm::ReadBiorhythmOptions(argc, argv, stdout, stderr);
  if (!commandLine.options) return commandLine.status;
  console::Console con = console::StandardConsole();
  wingraph::Device dev;
  return biorhythm::RunBiorhythm(con, dev, *commandLine.options);
}
