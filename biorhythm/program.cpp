// RunBiorhythm: the dialogue, the window with the first chart, the key loop and the exit
// status.
#include "biorhythm/program.h"

#include <cstdio>
#include <string>

#include "biorhythm/dialogue.h"
#include "biorhythm/key_loop.h"
#include "programrun/run_end.h"
#include "textcore/charset.h"

namespace biorhythm {

namespace {

// The PDF's title: "Astrograma: Ana, 01.01.2024", the name and the day first shown.
std::string DocumentTitle(const ProgramState& state) {
  char date[32];
  std::snprintf(date, sizeof date, "%02d.%02d.%04d", state.current.day, state.current.month,
                state.current.year);
  return "Astrograma: " + textcore::Cp437ToUtf8(state.name) + ", " + date;
}

// The kinds of copy --format asks for.
vectordraw::CopyKinds CopyKindsOf(const cmdline::SaveFormats& formats) {
  return {.png = formats.png, .svg = formats.svg, .pdf = formats.pdf};
}

}  // namespace

int RunBiorhythm(console::Console& con, wingraph::Device& dev, const BiorhythmOptions& options) {
  if (!wingraph::PrepareGraphFor(kProgramName)) return 1;  // before any question is asked
  ProgramState state = RunDialogue(con);
  if (console::InputEndedOnTerminal(con)) return 1;
  state.screens = vectordraw::MakeScreenCopies(
      dev, fileset::MakeFileSet(options.saveDir, kSavedFiles), CopyKindsOf(options.formats));
  vectordraw::BeginDocument(state.screens, kPdfFileName, DocumentTitle(state));
  if (!wingraph::InitGraph(dev, wingraph::kDriverVga256, kWindowMode, kWindowTitle)) return 1;
  ShowChart(dev, state);
  SaveShownChart(dev, state);
  RunKeyLoop(dev, state);
  vectordraw::EndDocument(state.screens);
  return programrun::EndRun(con, dev, kProgramName, state.screens.files.set);
}

}  // namespace biorhythm
