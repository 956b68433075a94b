// The end of a program's run after its window: the window closed, then each thing that went
// wrong during the run said in one line on standard error, the saved files put in place or
// dropped, and the exit status. Programs with a console dialogue end this way; it needs both
// the console and the window, which do not know each other.
#pragma once

#include <string_view>

#include "console/console.h"
#include "fileset/file_set.h"
#include "wingraph/wingraph.h"

namespace programrun {

// Closes the window, then reports on con.err, in this order, an answer that failed
// (console::ReportInputFailure), a write to the console output that failed other than to a
// reader that went away (console::ReportOutputFailure) and a saved file that could not be
// written (the set's failure). They wait until now so that none keeps the screens from
// being shown. The saved files go into their folder together only when none of these
// happened; otherwise the folder keeps what it held. Returns the exit status: 1 after any
// of them or after a snapshot of a scripted run that could not be written
// (wingraph::SnapshotFailed), else 0.
int EndRun(console::Console& con, wingraph::Device& dev, std::string_view program,
           fileset::FileSet& files);
// The same for a run that saves nothing.
int EndRun(console::Console& con, wingraph::Device& dev, std::string_view program);

}  // namespace programrun
