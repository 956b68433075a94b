// What the program holds from the dialogue to the end of the key loop.
#pragma once

#include <string>

#include "biorhythm/month_table.h"
#include "wingraph/screen_files.h"

namespace biorhythm {

struct ProgramState {
  std::string name;
  Date birth;
  Date current;
  bool done = false;
  MonthTable monthLength = kStartMonthLength;
  wingraph::ScreenFiles screens;  // the --save folder and the screens written to it
};

}  // namespace biorhythm
