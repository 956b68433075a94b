// Copies of the shown screens as PNG files, for a program asked to keep its screens.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "wingraph/wingraph.h"

namespace wingraph {

struct ScreenFiles {
  std::string folder;      // empty: nothing is written
  int saved = 0;           // screens written so far, failed ones included
  std::string failedPath;  // the first file that could not be written; empty: none
};

// Writes the visual page, the pixels the window shows, to folder/name. A failure is only
// remembered: the program goes on with its screens and reports it when it ends.
void SaveShownPage(const Device& dev, ScreenFiles& files, std::string_view name);

// The exit status the files leave at the end of a run: 0, or 1 after one line on `err`
// naming the first file that could not be written (no line without `err`).
int SavingStatus(const ScreenFiles& files, std::string_view program, std::FILE* err);

}  // namespace wingraph
