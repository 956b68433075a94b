// What was drawn on each page since it was last cleared, call by call, kept (when asked) so
// that a page can be drawn again as vectors: an SVG or PDF copy of a screen. The pixels stay
// the truth for the window and the PNG copies; this list is read only for vector copies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wingraph {

struct Device;

enum class DrawnKind {
  kPixel,  // PutPixel at (x1, y1)
  kLine,   // Line from (x1, y1) to (x2, y2); Rectangle is kept as its four lines
  kArc,    // Circle or Ellipse: centre (x1, y1), radii x2 and y2, startAngle to endAngle
  kBar,    // Bar with corners (x1, y1) and (x2, y2)
  kText,   // OutTextXY at (x1, y1)
};

struct DrawnShape {
  DrawnKind kind = DrawnKind::kPixel;
  std::uint8_t color = 0;  // palette index the shape was drawn in
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  int startAngle = 0;  // kArc: degrees counter-clockwise from the positive x axis, y up
  int endAngle = 360;
  int thickness = 1;  // kLine, kArc: 1 or 3 pixels
  // kText: the text style and justification it was written with, and its bytes.
  int font = 0;
  int size = 1;
  int justifyH = 0;
  int justifyV = 0;
  std::string text{};
};

// From now on every drawing call on `dev` is also kept, page by page, until the page is
// cleared; InitGraph keeps the setting and starts with empty lists.
void KeepDrawnShapes(Device& dev);

// The shapes drawn on `page` since it was last cleared, in drawing order (empty when they
// are not kept).
const std::vector<DrawnShape>& DrawnShapes(const Device& dev, int page);

// Where a text style's glyphs come from, for drawing the same letters as vectors.
struct TextFace {
  std::string fontFile;  // empty when no usable face was found (texts stay blank)
  int faceIndex = 0;
  double pixelSize = 8;  // the face's size in pixels
  int cellHeight = 8;
  int baseline = 6;  // rows from the top of the cell to the baseline
  int advance = 4;   // pen step of every character
};
TextFace TextFaceOf(int font, int size);

}  // namespace wingraph
