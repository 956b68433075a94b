// Monochrome glyphs of the text fonts, rendered once per font and size and kept for the
// whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "textcore/charset.h"

namespace wingraph {

struct Glyph {
  int left = 0;  // ink offset from the pen position
  int top = 0;   // ink rows above the baseline
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> ink;  // width * rows, 1 where the glyph sets a pixel
};

struct GlyphSet {
  int cellHeight = 8;    // size * 8
  int baseline = 6;      // rows from the top of the cell to the baseline
  int advance = 4;       // pen step of every character (the fonts are drawn monospaced)
  double pixelSize = 0;  // the face's size in pixels; 0 without a face
  std::string fontFile;  // the face's file and index in it; empty without a face
  int faceIndex = 0;
  std::array<Glyph, 256> glyphs;  // by code page 437 byte
};

// The glyphs of font 0..3 at text size 1..; never null (without any usable font face the
// set has metrics but no ink).
const GlyphSet& GlyphsFor(int font, int size);

// Renders, on a thread of its own, the glyph sets nearly every screen draws with, so the
// first text of a window costs nothing; later calls do nothing. GlyphsFor may be called at
// any time meanwhile.
void StartGlyphWarmUp();

using textcore::kCodePage437;  // the Unicode character of each byte

}  // namespace wingraph
