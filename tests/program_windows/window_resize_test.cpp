// A window the user resizes: the page is drawn again at the new size, scaled by the same
// factor both ways and centred between black bars where the proportions differ.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <thread>

#include "support/window_harness.h"
#include "wingraph/wingraph.h"

namespace windowtest {
namespace {

constexpr const char* kTitle = "RESIZED WINDOW TEST";

// The part of a screenshot at (left, top) of the given size.
RgbImage Crop(const RgbImage& shot, int left, int top, int width, int height) {
  RgbImage part;
  part.width = width;
  part.height = height;
  for (int y = top; y < top + height; ++y) {
    const auto row = shot.rgb.begin() + 3 * (static_cast<std::ptrdiff_t>(y) * shot.width + left);
    part.rgb.insert(part.rgb.end(), row, row + 3 * width);
  }
  return part;
}

// Pixels outside the given area that are not black.
long LitOutside(const RgbImage& shot, int left, int top, int width, int height) {
  long lit = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (x >= left && x < left + width && y >= top && y < top + height) continue;
      const std::uint8_t* p = &shot.rgb[3 * (static_cast<std::size_t>(y) * shot.width + x)];
      lit += p[0] != 0 || p[1] != 0 || p[2] != 0;
    }
  }
  return lit;
}

struct Fit {
  int windowWidth;
  int windowHeight;
  int scale;  // the page's scale in that window
};

// Polls screenshots until the window has the size and shows the page at the fit's scale,
// centred, with nothing else lit.
bool ShowsFitted(VirtualDisplay& display, unsigned long window, const IndexedPage& page,
                 const Fit& fit) {
  const int width = page.width * fit.scale;
  const int height = page.height * fit.scale;
  const int left = (fit.windowWidth - width) / 2;
  const int top = (fit.windowHeight - height) / 2;
  const auto deadline = Clock::now() + kPatience;
  RgbImage shot;
  while (Clock::now() < deadline) {
    if (display.Capture(window, shot) && shot.width == fit.windowWidth &&
        shot.height == fit.windowHeight &&
        CountMismatches(Crop(shot, left, top, width, height), page, fit.scale) == 0 &&
        LitOutside(shot, left, top, width, height) == 0) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(WindowResize, PageIsRedrawnScaledAndCentredAtEachSize) {
  if (!HaveCommand("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  VirtualDisplay display(1600, 1200);
  ASSERT_TRUE(display.Ok());
  setenv("DISPLAY", display.Name().c_str(), 1);
  unsetenv("WINGRAPH_DRIVER");
  wingraph::Device dev;
  ASSERT_TRUE(wingraph::InitGraph(dev, wingraph::kDriverVga256, wingraph::kMode640x480, kTitle));
  const unsigned long window = display.WaitForWindow(kTitle, Clock::now() + kPatience);
  ASSERT_NE(window, 0u);
  wingraph::SetColor(dev, wingraph::kLightCyan);
  wingraph::Circle(dev, 320, 240, 200);
  wingraph::SetColor(dev, wingraph::kYellow);
  wingraph::Line(dev, 0, 0, 639, 479);
  wingraph::SetTextStyle(dev, wingraph::kFontCourierNew, wingraph::kTextHorizontal,
                         wingraph::kTextSizeDouble);
  wingraph::OutTextXY(dev, 10, 10, "ASTROGRAMA");
  wingraph::SetVisualPage(dev, 0);  // hands the page to the window
  const IndexedPage page = {dev.width, dev.height, dev.pages[0]};

  const Fit fits[] = {
      {1280, 960, 2},   // twice the page
      {1500, 960, 2},   // wider: bars left and right
      {1280, 1150, 2},  // taller: bars above and below
      {700, 480, 1},    // smaller: bars left and right at scale 1
      {1280, 960, 2},   // and back
  };
  for (const Fit& fit : fits) {
    SCOPED_TRACE(std::to_string(fit.windowWidth) + "x" + std::to_string(fit.windowHeight));
    ASSERT_TRUE(display.Resize(window, fit.windowWidth, fit.windowHeight));
    EXPECT_TRUE(ShowsFitted(display, window, page, fit));
  }
  wingraph::CloseGraph(dev);
}

}  // namespace
}  // namespace windowtest
