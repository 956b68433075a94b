// Copies of the shown screens as PNG files, for a program asked to keep its screens: files
// of the run's set, which the end of the run puts in place together or not at all.
#pragma once

#include <string_view>

#include "fileset/file_set.h"
#include "wingraph/wingraph.h"

namespace wingraph {

struct ScreenFiles {
  fileset::FileSet set;  // the files of the run; with no folder nothing is written
  int saved = 0;         // screens written so far, failed ones included
};

// Writes the visual page, the pixels the window shows, as the set's file `name`. A failure
// is only kept in the set: the program goes on with its screens and reports it when it ends.
void SaveShownPage(const Device& dev, ScreenFiles& files, std::string_view name);

}  // namespace wingraph
