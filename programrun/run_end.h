// The end of a program's run after its window: the window closed, then each thing that went
// wrong during the run said in one line on standard error, and the exit status. Programs with
// a console dialogue end this way; it needs both the console and the window, which do not
// know each other.
#pragma once

#include <string_view>

#include "console/console.h"
#include "wingraph/screen_files.h"
#include "wingraph/wingraph.h"

namespace programrun {

// Closes the window, then reports an answer that failed (console::ReportInputFailure) and the
// first screen file that could not be written (wingraph::SavingStatus), in that order, on
// con.err. Both wait until now so that neither keeps the screens from being shown. Returns
// the exit status: 1 after either, else 0.
int EndRun(console::Console& con, wingraph::Device& dev, std::string_view program,
           const wingraph::ScreenFiles& files = {});

}  // namespace programrun
