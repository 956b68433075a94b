// The shown screens of a run kept as files of its saved set, in the kinds asked for: each
// screen as a PNG (the window's pixels) and as an SVG, and as a page of one PDF document
// that may open with text pages.
#pragma once

#include <cstdio>
#include <string_view>

#include "fileset/file_set.h"
#include "vectordraw/vector_files.h"
#include "wingraph/screen_files.h"
#include "wingraph/wingraph.h"

namespace vectordraw {

// The kinds of copy each shown screen gets.
struct CopyKinds {
  bool png = true;  // the pixels, as the window shows them
  bool svg = false;
  bool pdf = false;  // a page of the run's document
};

// A run's copies of its screens. Members go in reverse order, so the document is dropped
// before the set closes its file.
struct ScreenCopies {
  CopyKinds kinds;
  wingraph::ScreenFiles files;   // the run's set; with no folder nothing is written
  int shown = 0;                 // screens kept so far, failed ones included
  std::FILE* pdfFile = nullptr;  // the document's file in the set, open until EndDocument
  PdfDocument pdf;
};

// Copies of the kinds asked for into the run's set. When a vector kind is asked and the set
// has a folder, the drawing calls on `dev` are kept from now on (call it before the first
// screen is drawn; InitGraph keeps the setting).
ScreenCopies MakeScreenCopies(wingraph::Device& dev, fileset::FileSet set, const CopyKinds& kinds);

// Starts the document, the set's file `name`, with its title (UTF-8), when a PDF is asked.
void BeginDocument(ScreenCopies& copies, std::string_view name, std::string_view title);

// Adds UTF-8 text on A4 pages of the document, when there is one.
void AddDocumentText(ScreenCopies& copies, std::string_view text);

// Keeps the visual page of `dev` as `stem`.png and `stem`.svg and as a page of the document,
// as asked. A failure is only kept in the set: the screens go on and the end reports it.
void CopyShownScreen(const wingraph::Device& dev, ScreenCopies& copies, std::string_view stem);

// Finishes the document and its file; call it after the last screen, before the set is
// committed.
void EndDocument(ScreenCopies& copies);

}  // namespace vectordraw
