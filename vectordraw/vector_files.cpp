// SVG and PDF files of kept pages through cairo's stream surfaces; see vector_files.h.
#include "vectordraw/vector_files.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include "vectordraw/cairo_faces.h"
#include "vectordraw/page_drawing.h"

namespace vectordraw {

namespace {

// A4 in points, the PDF's unit.
constexpr double kA4Short = 595.2756;
constexpr double kA4Long = 841.8898;
constexpr double kPageMargin = 36;      // half an inch on every side
constexpr double kReportFontSize = 9;   // points
constexpr double kReportLineStep = 11;  // points from one baseline to the next

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
  auto* sink = static_cast<StreamSink*>(closure);
  if (sink->file == nullptr) return CAIRO_STATUS_WRITE_ERROR;
  if (std::fwrite(data, 1, length, sink->file) == length) return CAIRO_STATUS_SUCCESS;
  if (sink->writeErrno == 0) sink->writeErrno = errno != 0 ? errno : EIO;
  return CAIRO_STATUS_WRITE_ERROR;
}

bool Finish(cairo_surface_t* surface, StreamSink& sink) {
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && sink.writeErrno == 0;
  cairo_surface_destroy(surface);
  return ok;
}

// Ends the page being drawn (if any) and starts one of the given size.
void NextPage(PdfDocument& pdf, double width, double height) {
  if (pdf.pages > 0) cairo_show_page(pdf.cr.get());
  cairo_pdf_surface_set_size(pdf.surface.get(), width, height);
  ++pdf.pages;
}

// Destroying a surface finishes it, which writes the rest of the document: with the sink
// cut off first, nothing reaches a stream that may be gone.
void Drop(PdfDocument& pdf) {
  if (pdf.sink) pdf.sink->file = nullptr;
  pdf.cr.reset();
  pdf.surface.reset();
}

// How far `text` moves the pen in the context's font.
double TextAdvance(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

// The bytes of the UTF-8 character that begins at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  std::size_t next = at + 1;
  while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
  return next - at;
}

// How many bytes of `line` go on one printed line `width` wide in the context's font: all
// of them when they fit, else up to the last blank that fits, else (one word wider than the
// page) the whole characters that fit; never none of a line that is not empty.
std::size_t FittingBytes(cairo_t* cr, std::string_view line, double width) {
  if (TextAdvance(cr, std::string(line)) <= width) return line.size();
  std::size_t fits = 0;
  std::size_t lastBlank = 0;
  while (fits < line.size()) {
    const std::size_t next = fits + CharacterLength(line, fits);
    if (TextAdvance(cr, std::string(line.substr(0, next))) > width) break;
    if (line[fits] == ' ') lastBlank = fits;
    fits = next;
  }
  if (fits == 0) return CharacterLength(line, 0);
  return lastBlank > 0 ? lastBlank : fits;
}

}  // namespace

PdfDocument& PdfDocument::operator=(PdfDocument&& other) noexcept {
  if (this == &other) return *this;
  Drop(*this);
  cr = std::move(other.cr);
  surface = std::move(other.surface);
  sink = std::move(other.sink);
  pages = other.pages;
  return *this;
}

PdfDocument::~PdfDocument() {
  Drop(*this);
}

bool WritePageSvg(const wingraph::Device& dev, int page, StreamSink& sink) {
  cairo_surface_t* surface =
      cairo_svg_surface_create_for_stream(WriteToSink, &sink, dev.width, dev.height);
  cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  DrawPageShapes(cr, wingraph::DrawnShapes(dev, page), dev.width, dev.height);
  cairo_destroy(cr);
  return Finish(surface, sink);
}

PdfDocument BeginPdf(std::FILE* file, std::string_view title) {
  PdfDocument pdf;
  pdf.sink = std::make_unique<StreamSink>();
  pdf.sink->file = file;
  pdf.surface.reset(
      cairo_pdf_surface_create_for_stream(WriteToSink, pdf.sink.get(), kA4Short, kA4Long));
  const std::string titleText(title);
  cairo_pdf_surface_set_metadata(pdf.surface.get(), CAIRO_PDF_METADATA_TITLE, titleText.c_str());
  cairo_pdf_surface_set_metadata(pdf.surface.get(), CAIRO_PDF_METADATA_CREATOR, "Astrograma");
  cairo_pdf_surface_set_metadata(pdf.surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "");
  pdf.cr.reset(cairo_create(pdf.surface.get()));
  return pdf;
}

void AddTextPages(PdfDocument& pdf, std::string_view text) {
  const wingraph::TextFace face =
      wingraph::TextFaceOf(wingraph::kFontCourierNew, wingraph::kTextSizeNormal);
  cairo_font_face_t* cairoFace =
      face.fontFile.empty() ? nullptr : CairoFace(face.fontFile, face.faceIndex);
  cairo_t* cr = pdf.cr.get();
  const auto linesPerPage = static_cast<std::size_t>((kA4Long - 2 * kPageMargin) / kReportLineStep);
  std::size_t lineOnPage = linesPerPage;  // a page is started before the first line
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view rest = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // A line wider than the page goes on over the next printed lines, broken at a blank.
    do {
      if (lineOnPage == linesPerPage) {
        NextPage(pdf, kA4Short, kA4Long);
        lineOnPage = 0;
      }
      cairo_set_source_rgb(cr, 0, 0, 0);
      if (cairoFace != nullptr) {
        cairo_set_font_face(cr, cairoFace);
      } else {
        cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
      }
      cairo_set_font_size(cr, kReportFontSize);
      const std::size_t shown = FittingBytes(cr, rest, kA4Short - 2 * kPageMargin);
      cairo_move_to(cr, kPageMargin,
                    kPageMargin + kReportLineStep * static_cast<double>(lineOnPage + 1));
      cairo_show_text(cr, std::string(rest.substr(0, shown)).c_str());
      ++lineOnPage;
      rest.remove_prefix(shown);
      if (shown > 0 && !rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    } while (!rest.empty());
  }
}

void AddScreenPage(PdfDocument& pdf, const wingraph::Device& dev, int page) {
  if (dev.width <= 0 || dev.height <= 0) return;
  NextPage(pdf, kA4Long, kA4Short);
  cairo_t* cr = pdf.cr.get();
  const double scale =
      std::min((kA4Long - 2 * kPageMargin) / dev.width, (kA4Short - 2 * kPageMargin) / dev.height);
  cairo_save(cr);
  cairo_translate(cr, (kA4Long - scale * dev.width) / 2, (kA4Short - scale * dev.height) / 2);
  cairo_scale(cr, scale, scale);
  DrawPageShapes(cr, wingraph::DrawnShapes(dev, page), dev.width, dev.height);
  cairo_restore(cr);
}

bool EndPdf(PdfDocument& pdf) {
  if (!pdf.surface) return false;
  if (pdf.pages == 0) NextPage(pdf, kA4Short, kA4Long);  // a PDF has at least one page
  pdf.cr.reset();
  cairo_surface_t* surface = pdf.surface.release();
  return Finish(surface, *pdf.sink);
}

}  // namespace vectordraw
