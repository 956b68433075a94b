// biorhythm: asks for a name, a birth date and a current date, draws the four cycles and
// their mean with advice for the day, and steps the day with the arrow keys until Esc.
#include "biorhythm/program.h"
#include "console/console.h"
#include "wingraph/wingraph.h"

int main() {
  console::Console con = console::StandardConsole();
  wingraph::Device dev;
  return biorhythm::RunBiorhythm(con, dev);
}
