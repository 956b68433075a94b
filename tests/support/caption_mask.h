// Comparing two screens that must agree everywhere but in their date captions: the
// same chart reached from two different local times (another zone) shows another time.
#pragma once

#include <algorithm>
#include <vector>

#include "astrocore/chart.h"
#include "chartdraw/date_caption.h"
#include "support/indexed_png.h"
#include "support/pixel_box.h"
#include "wingraph/wingraph.h"

namespace astrotest {

// The smallest rectangle holding the date caption of every input: all of them drawn on one
// empty width x height page, in the default font at `textSize`, bottom edges on y.
inline PixelBox CaptionBox(int width, int height, const std::vector<astrocore::ChartInput>& inputs,
                           int textSize, int y) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(width, height);
  wingraph::SetTextStyle(dev, wingraph::kFontCourierNew, wingraph::kTextHorizontal, textSize);
  for (const astrocore::ChartInput& input : inputs) chartdraw::DrawDateCaption(dev, input, y);
  return LitPixels(dev);
}

// How many pixels differ between two images of the same size, inside and outside a box.
struct Differences {
  int inside = 0;
  int outside = 0;
};

inline Differences CompareAround(const IndexedImage& a, const IndexedImage& b,
                                 const PixelBox& box) {
  Differences d;
  if (a.width != b.width || a.height != b.height) {
    d.outside = std::max(a.width * a.height, b.width * b.height);
    return d;
  }
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      const bool in = x >= box.minX && x <= box.maxX && y >= box.minY && y <= box.maxY;
      ++(in ? d.inside : d.outside);
    }
  }
  return d;
}

}  // namespace astrotest
