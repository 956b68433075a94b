// The key loop: the arrows step the current date and redraw, Esc ends.
#pragma once

#include <string_view>

#include "biorhythm/program_state.h"
#include "fileset/file_set.h"
#include "wingraph/wingraph.h"

namespace biorhythm {

// The screens --save writes: biorhythm-0001.png for the first, one more for each day stepped
// to. Four digits sort right for the first 9999 screens, far more than anyone steps through.
// Their SVG copies have the same names but for the ending; the PDF has a page for each.
inline constexpr fileset::SeriesName kScreenFile = {"biorhythm-", 4, ".png"};
inline constexpr fileset::SeriesName kScreenSvgFile = {"biorhythm-", 4, ".svg"};
inline constexpr std::string_view kPdfFileName = "biorhythm.pdf";
// The name of every file --save writes. When a run's files are put in place, those of these
// names it did not write (an earlier run's further days, or its other kinds) go; no other
// file is touched.
inline constexpr fileset::SeriesName kSavedFiles[] = {kScreenFile, kScreenSvgFile, {kPdfFileName}};

enum class KeyCommand { kNone, kForward, kBack, kQuit };

// Reads one key; after a 0 the key's second code is read as well.
KeyCommand ReadKeyCommand(wingraph::Device& dev);
// Sets the February entry from the current year, then acts on the command. Returns whether
// the current date moved, so the screen must be drawn again.
bool ApplyKeyCommand(ProgramState& state, KeyCommand command);

// Clears the window and draws the chart of the state's dates.
void ShowChart(wingraph::Device& dev, const ProgramState& state);
// Copies the chart just drawn to the state's screen files, if any, numbered in the order
// shown (kScreenFile, kScreenSvgFile), and to the PDF.
void SaveShownChart(const wingraph::Device& dev, ProgramState& state);
// Runs until Esc (at once without a window); the first screen must already be drawn.
void RunKeyLoop(wingraph::Device& dev, ProgramState& state);

}  // namespace biorhythm
