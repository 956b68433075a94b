// Replaying kept shapes through cairo. A pixel of the window is the unit square whose top-left
// corner is its coordinates, so lines and rings run through pixel centres (+0.5).
#include "vectordraw/page_drawing.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "textcore/charset.h"
#include "vectordraw/cairo_faces.h"
#include "wingraph/palette.h"
#include "wingraph/wingraph.h"

namespace vectordraw {

namespace {

constexpr double kPixelCentre = 0.5;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

void SetColour(cairo_t* cr, std::uint8_t index) {
  const wingraph::Rgb& rgb = wingraph::kDefaultPalette[index];
  cairo_set_source_rgb(cr, rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0);
}

void DrawPixel(cairo_t* cr, const wingraph::DrawnShape& s) {
  cairo_rectangle(cr, s.x1, s.y1, 1, 1);
  cairo_fill(cr);
}

// A shape wholly beyond this far from the page cannot show on it.
bool FarOff(double x, double y, int width, int height) {
  const double margin = 4.0 * std::max(width, height);
  return x < -margin || y < -margin || x > width + margin || y > height + margin;
}

// cairo keeps coordinates in fixed point, good to some millions of units: a line is first cut
// to a box a page wider than the page on every side (Liang-Barsky), a larger ring left out.
constexpr double kLargestRadius = 100000;

bool ClipToBox(double& x1, double& y1, double& x2, double& y2, double lo, double hiX, double hiY) {
  double t0 = 0;
  double t1 = 1;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - lo, hiX - x1, y1 - lo, hiY - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  if (t0 > t1) return false;
  const double sx = x1;
  const double sy = y1;
  x1 = sx + t0 * dx;
  y1 = sy + t0 * dy;
  x2 = sx + t1 * dx;
  y2 = sy + t1 * dy;
  return true;
}

void DrawLine(cairo_t* cr, const wingraph::DrawnShape& s, int width, int height) {
  if (s.x1 == s.x2 && s.y1 == s.y2) {
    DrawPixel(cr, s);
    return;
  }
  double x1 = s.x1 + kPixelCentre;
  double y1 = s.y1 + kPixelCentre;
  double x2 = s.x2 + kPixelCentre;
  double y2 = s.y2 + kPixelCentre;
  const double margin = std::max(width, height);
  if (!ClipToBox(x1, y1, x2, y2, -margin, width + margin, height + margin)) return;
  cairo_set_line_width(cr, s.thickness);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

// A ring, or an arc swept counter-clockwise (y up) from startAngle to endAngle; a sweep of a
// whole turn or more, or from an angle to the same angle a turn on, is the whole ring.
void DrawArc(cairo_t* cr, const wingraph::DrawnShape& s) {
  if (s.x2 < 0 || s.y2 < 0 || s.x2 > kLargestRadius || s.y2 > kLargestRadius) return;
  const long span = static_cast<long>(s.endAngle) - s.startAngle;
  const long start = ((s.startAngle % 360) + 360) % 360;
  const long end = ((s.endAngle % 360) + 360) % 360;
  const bool whole = span >= 360 || span <= -360 || (start == end && span != 0);
  if (!whole && span == 0) return;
  const double sweep = whole ? 360 : static_cast<double>((end - start + 360) % 360);
  if (s.x2 == 0 && s.y2 == 0) {
    DrawPixel(cr, s);
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, s.x1 + kPixelCentre, s.y1 + kPixelCentre);
  cairo_scale(cr, std::max(s.x2, 1), std::max(s.y2, 1));
  cairo_new_sub_path(cr);
  // y grows downwards in cairo, so counter-clockwise on the screen is the negative direction.
  const double from = -static_cast<double>(start) * kRadiansPerDegree;
  cairo_arc_negative(cr, 0, 0, 1, from, from - sweep * kRadiansPerDegree);
  cairo_restore(cr);
  cairo_set_line_width(cr, s.thickness);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr);
}

void DrawBar(cairo_t* cr, const wingraph::DrawnShape& s, int width, int height) {
  // Cut to the page first, as the window fills it.
  const double left = std::max(std::min(s.x1, s.x2), 0);
  const double right = std::min(std::max(s.x1, s.x2), width - 1);
  const double top = std::max(std::min(s.y1, s.y2), 0);
  const double bottom = std::min(std::max(s.y1, s.y2), height - 1);
  if (left > right || top > bottom) return;
  cairo_rectangle(cr, left, top, right - left + 1, bottom - top + 1);
  cairo_fill(cr);
}

// The text's cell placed as the window places it, each character at its pen position on the
// baseline; the glyphs carry their Unicode characters, so a PDF's text can be selected.
void DrawText(cairo_t* cr, const wingraph::DrawnShape& s, int pageWidth, int pageHeight) {
  const wingraph::TextFace face = wingraph::TextFaceOf(s.font, s.size);
  if (face.fontFile.empty() || s.text.empty()) return;
  cairo_font_face_t* cairoFace = CairoFace(face.fontFile, face.faceIndex);
  if (cairoFace == nullptr) return;
  const double width = static_cast<double>(s.text.size()) * face.advance;
  double left = s.x1;
  if (s.justifyH == wingraph::kJustifyCentre) left -= std::floor(width / 2);
  if (s.justifyH == wingraph::kJustifyRight) left -= width;
  double top = s.y1;
  if (s.justifyV == wingraph::kJustifyBottom) top -= face.cellHeight;
  if (s.justifyV == wingraph::kJustifyBaseline) top -= face.baseline;
  const double baseline = top + face.baseline;
  if (FarOff(left, baseline, pageWidth, pageHeight) &&
      FarOff(left + width, baseline, pageWidth, pageHeight)) {
    return;
  }

  cairo_set_font_face(cr, cairoFace);
  cairo_set_font_size(cr, face.pixelSize);
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  FT_Face ft = cairo_ft_scaled_font_lock_face(font);
  if (ft == nullptr) return;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  std::string utf8;
  for (std::size_t i = 0; i < s.text.size(); ++i) {
    const char32_t c = textcore::kCodePage437[static_cast<unsigned char>(s.text[i])];
    const std::string one = textcore::Cp437ToUtf8(s.text.substr(i, 1));
    glyphs.push_back(
        {FT_Get_Char_Index(ft, c), left + static_cast<double>(i) * face.advance, baseline});
    clusters.push_back({static_cast<int>(one.size()), 1});
    utf8 += one;
  }
  cairo_ft_scaled_font_unlock_face(font);
  cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.data(),
                         static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
}

}  // namespace

void DrawPageShapes(cairo_t* cr, const std::vector<wingraph::DrawnShape>& shapes, int width,
                    int height) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_clip(cr);
  SetColour(cr, 0);
  cairo_paint(cr);
  for (const wingraph::DrawnShape& shape : shapes) {
    SetColour(cr, shape.color);
    switch (shape.kind) {
      case wingraph::DrawnKind::kPixel:
        if (!FarOff(shape.x1, shape.y1, width, height)) DrawPixel(cr, shape);
        break;
      case wingraph::DrawnKind::kLine:
        DrawLine(cr, shape, width, height);
        break;
      case wingraph::DrawnKind::kArc:
        DrawArc(cr, shape);
        break;
      case wingraph::DrawnKind::kBar:
        DrawBar(cr, shape, width, height);
        break;
      case wingraph::DrawnKind::kText:
        DrawText(cr, shape, width, height);
        break;
    }
  }
  cairo_restore(cr);
}

}  // namespace vectordraw
