// Comparing a screen's PNG with a rasterised vector copy of it (an SVG through rsvg-convert, a
// PDF page through pdftoppm): anti-aliasing aside, every lit pixel of one has a pixel of
// nearly its colour at most one pixel away in the other.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/indexed_png.h"

namespace astrotest {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // three bytes a pixel, row by row
};

// Any PNG as 8-bit RGB; false when it cannot be read.
bool ReadRgbPng(const std::string& path, RgbImage& image);

// The indexed page as RGB through its palette.
RgbImage RgbOf(const IndexedImage& page);

// A window of `other` at (left, top) of the page's size, for a page drawn inside a larger
// raster (a PDF page).
RgbImage Crop(const RgbImage& other, int left, int top, int width, int height);

// The share (0..1) of the lit pixels of `a` that have a pixel of nearly the same colour at
// most one pixel away in `b`; 1 when `a` has no lit pixel. With `blends`, a pixel of `a` also
// counts as found when it is a darker shade of such a pixel of `b`: an anti-aliased edge
// blends its colour with the black page.
double LitPixelsFound(const RgbImage& a, const RgbImage& b, bool blends = false);

// The share (0..1) of the lit pixels of `page` that `copy` shows at most one pixel away, in
// their colour or in a shade of it at least a third as bright: thin strokes and small
// letters drawn anti-aliased spread over their neighbours and lose brightness.
double LitPixelsShown(const RgbImage& page, const RgbImage& copy);

// An SVG file rasterised at its own size (rsvg-convert); false when that fails.
bool RasteriseSvg(const std::string& svgPath, RgbImage& image);

// Page `page` (1 for the first) of a PDF rasterised so that a screen of `width` x `height`
// pixels laid on its A4 landscape page (scaled to fit within half-inch margins) comes out one
// pixel for one, cut to the screen's area (pdftoppm); false when that fails.
bool RasterisePdfScreenPage(const std::string& pdfPath, int page, int width, int height,
                            RgbImage& image);

// Empty when `copy`, a rasterised vector copy of `page`, looks like it: nearly every lit
// pixel of the page is shown (LitPixelsShown) and nearly every lit pixel of the copy is found
// on the page (anti-aliased edges aside); else what differs.
std::string Unlike(const RgbImage& page, const RgbImage& copy);

}  // namespace astrotest
