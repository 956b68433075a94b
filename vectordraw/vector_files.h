// Vector copies of the screens: one page as an SVG file, and PDF documents of text pages (a
// report in a monospace face) and screen pages (each on its own A4 landscape page, scaled to
// fit). Files are written to streams the caller opened, so they can be parts of a saved set.
#pragma once

#include <cairo.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "wingraph/wingraph.h"

namespace vectordraw {

// Where cairo's output goes, and the first write error met on the way.
struct StreamSink {
  std::FILE* file = nullptr;
  int writeErrno = 0;
};

// Writes the shapes kept for `page` of `dev` as a self-contained SVG file of the page's size
// in pixels (glyphs as paths, colours as plain attributes). False when writing failed;
// sink.writeErrno then says why when it is known.
bool WritePageSvg(const wingraph::Device& dev, int page, StreamSink& sink);

struct SurfaceCloser {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextCloser {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// A PDF document being written page by page; dropped unfinished, it writes nothing more
// (the stream it wrote to may be closed by then).
struct PdfDocument {
  PdfDocument() = default;
  PdfDocument(PdfDocument&& other) noexcept = default;
  PdfDocument& operator=(PdfDocument&& other) noexcept;
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;
  ~PdfDocument();

  std::unique_ptr<StreamSink> sink;  // on the heap: cairo keeps its address
  std::unique_ptr<cairo_surface_t, SurfaceCloser> surface;
  std::unique_ptr<cairo_t, ContextCloser> cr;
  int pages = 0;
};

// Starts a PDF document on the sink, with its title (UTF-8) in the document's information.
PdfDocument BeginPdf(std::FILE* file, std::string_view title);
// Adds UTF-8 text, line by line, on as many A4 portrait pages as it needs, in the monospace
// face of the screens; a line wider than the page goes on over the next, broken at a blank.
void AddTextPages(PdfDocument& pdf, std::string_view text);
// Adds the shapes kept for `page` of `dev` on an A4 landscape page, scaled to fit.
void AddScreenPage(PdfDocument& pdf, const wingraph::Device& dev, int page);
// Finishes the document; false when anything could not be written (pdf.sink->writeErrno then
// says why when it is known).
bool EndPdf(PdfDocument& pdf);

}  // namespace vectordraw
