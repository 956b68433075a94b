// A run's shown screens as PNG and SVG files and PDF pages of its saved set; see
// screen_copies.h.
#include "vectordraw/screen_copies.h"

#include <string>
#include <utility>

#include "wingraph/drawn_shapes.h"

namespace vectordraw {

namespace {

// If the set cannot begin the file, nothing is written. Otherwise EndFile receives the success
// flag and the sink's errno, so the set keeps any failure.
void WriteSvg(const wingraph::Device& dev, fileset::FileSet& set, const std::string& name) {
  std::FILE* file = fileset::BeginFile(set, name);
  if (file == nullptr) return;
  StreamSink sink{file};
  const bool written = WritePageSvg(dev, dev.state.visualPage, sink);
  fileset::EndFile(set, file, written, sink.writeErrno);
}

}  // namespace

// The set is moved into the copies, which own it from here on.
ScreenCopies MakeScreenCopies(wingraph::Device& dev, fileset::FileSet set, const CopyKinds& kinds) {
  ScreenCopies copies;
  copies.kinds = kinds;
  copies.files.set = std::move(set);
  // Only runs that want vectors pay for the lists.
  if (!copies.files.set.folder.empty() && (kinds.svg || kinds.pdf)) wingraph::KeepDrawnShapes(dev);
  return copies;
}

void BeginDocument(ScreenCopies& copies, std::string_view name, std::string_view title) {
  // Does nothing if no PDF was asked for or one is already open. If BeginFile fails, pdfFile stays
  // null and every later document call skips the PDF.
  if (!copies.kinds.pdf || copies.pdfFile != nullptr) return;
  copies.pdfFile = fileset::BeginFile(copies.files.set, name);
  if (copies.pdfFile != nullptr) copies.pdf = BeginPdf(copies.pdfFile, title);
}

void AddDocumentText(ScreenCopies& copies, std::string_view text) {
  if (copies.pdfFile != nullptr) AddTextPages(copies.pdf, text);
}

void CopyShownScreen(const wingraph::Device& dev, ScreenCopies& copies, std::string_view stem) {
  if (copies.files.set.folder.empty()) return;
  // Counted once a folder is set, before any write, so failed copies count too.
  ++copies.shown;
  const std::string name(stem);
  if (copies.kinds.png) wingraph::SaveShownPage(dev, copies.files, name + ".png");
  if (copies.kinds.svg) WriteSvg(dev, copies.files.set, name + ".svg");
  // A PDF page is added only after BeginDocument opened the file.
  if (copies.pdfFile != nullptr) AddScreenPage(copies.pdf, dev, dev.state.visualPage);
}

void EndDocument(ScreenCopies& copies) {
  if (copies.pdfFile == nullptr) return;
  const bool written = EndPdf(copies.pdf);
  // The sink's errno accompanies the result. Nulling pdfFile makes a second EndDocument a no-op.
  fileset::EndFile(copies.files.set, copies.pdfFile, written, copies.pdf.sink->writeErrno);
  copies.pdfFile = nullptr;
}

}  // namespace vectordraw
