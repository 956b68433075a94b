// What the program holds from the dialogue to the end of the key loop.
#pragma once

#include <string>

#include "biorhythm/month_table.h"
#include "vectordraw/screen_copies.h"

namespace biorhythm {

struct ProgramState {
  std::string name;
  Date birth;
  Date current;
  bool done = false;
  MonthTable monthLength = kStartMonthLength;
  vectordraw::ScreenCopies screens;  // the --save folder and the screens written to it
};

}  // namespace biorhythm
