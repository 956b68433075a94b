// Readers of the pixels of a page (a memory device, or a snapshot loaded into one) for the
// picture tests: how many pixels of a colour lie in a rectangle and where, and whether a
// reference drawing is found on a page.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "support/indexed_png.h"
#include "support/run_program.h"
#include "wingraph/wingraph.h"

namespace astrotest {

// Stands for every colour but black: whatever was drawn on an empty page.
inline constexpr int kAnyInk = -1;

// The bounds are those of the pixels counted; all 0 when there are none.
struct PixelBox {
  int count = 0;
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
};

// The pixels of the active page of the colour (or not black, for kAnyInk) inside
// [x1, x2] x [y1, y2].
inline PixelBox LitPixels(const wingraph::Device& dev, int x1, int y1, int x2, int y2,
                          int colour = kAnyInk) {
  PixelBox box;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const int p = wingraph::GetPixel(dev, x, y);
      if (colour == kAnyInk ? p == 0 : p != colour) continue;
      if (box.count == 0) box = PixelBox{0, x, x, y, y};
      ++box.count;
      box.minX = std::min(box.minX, x);
      box.maxX = std::max(box.maxX, x);
      box.minY = std::min(box.minY, y);
      box.maxY = std::max(box.maxY, y);
    }
  }
  return box;
}

inline PixelBox LitPixels(const wingraph::Device& dev, int colour = kAnyInk) {
  return LitPixels(dev, 0, 0, wingraph::GetMaxX(dev), wingraph::GetMaxY(dev), colour);
}

// Whether some pixel of the colour lies within `reach` pixels of (x, y).
inline bool ColourNear(const wingraph::Device& dev, int x, int y, int colour, int reach) {
  return LitPixels(dev, x - reach, y - reach, x + reach, y + reach, colour).count > 0;
}

// How many lit pixels of `reference` are not of `colour` on `actual`; 0 means the reference
// drawing is found there in that colour. Also gives the reference's pixel count.
struct Coverage {
  int referencePixels = 0;
  int missing = 0;
};

// Pixels lit on `hidden` (something drawn later on top) are left out.
inline Coverage Covers(const wingraph::Device& actual, const wingraph::Device& reference,
                       int colour, const wingraph::Device* hidden = nullptr) {
  Coverage c;
  for (int y = 0; y <= wingraph::GetMaxY(reference); ++y) {
    for (int x = 0; x <= wingraph::GetMaxX(reference); ++x) {
      if (wingraph::GetPixel(reference, x, y) == 0) continue;
      if (hidden != nullptr && wingraph::GetPixel(*hidden, x, y) != 0) continue;
      ++c.referencePixels;
      if (wingraph::GetPixel(actual, x, y) != colour) ++c.missing;
    }
  }
  return c;
}

// A snapshot as page 0 of a memory device of its size, for the readers above.
inline wingraph::Device SnapshotDevice(const IndexedImage& image) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(image.width, image.height);
  dev.pages[0] = image.pixels;
  return dev;
}

// Snapshot `number` of a run so; a failure and a page of no pixels when it is missing.
inline wingraph::Device SnapshotDevice(const ProgramRun& run, int number) {
  IndexedImage image;
  EXPECT_TRUE(ReadSnapshot(run, number, image)) << "snapshot " << number;
  return SnapshotDevice(image);
}

using PixelSet = std::set<std::pair<int, int>>;

// The lit pixels of the active page, moved by (dx, dy).
inline PixelSet InkSet(const wingraph::Device& dev, int dx = 0, int dy = 0) {
  PixelSet set;
  for (int y = 0; y < dev.height; ++y) {
    for (int x = 0; x < dev.width; ++x) {
      if (wingraph::GetPixel(dev, x, y) != 0) set.emplace(x + dx, y + dy);
    }
  }
  return set;
}

// Whether every inked pixel can reach every other through its eight neighbours.
inline bool EightConnected(const PixelSet& set) {
  if (set.empty()) return true;
  PixelSet seen;
  std::vector<std::pair<int, int>> stack = {*set.begin()};
  seen.insert(*set.begin());
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        std::pair<int, int> next{x + dx, y + dy};
        if (set.count(next) && seen.insert(next).second) stack.push_back(next);
      }
    }
  }
  return seen.size() == set.size();
}

}  // namespace astrotest
