// The graphics layer opened in this process on a virtual X server of its own, with and
// without PrepareGraph first: preparing shows no window, and the window InitGraph then opens
// shows the same pages as one opened by InitGraph alone.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <thread>

#include "support/window_harness.h"
#include "wingraph/wingraph.h"

namespace windowtest {
namespace {

constexpr const char* kTitle = "PREPARED WINDOW TEST";

IndexedPage VisualPage(const wingraph::Device& dev) {
  return {dev.width, dev.height, dev.pages[dev.state.visualPage]};
}

// Polls screenshots until the window shows the page at scale 1.
bool Shows(VirtualDisplay& display, unsigned long window, const IndexedPage& page) {
  const auto deadline = Clock::now() + kPatience;
  RgbImage shot;
  while (Clock::now() < deadline) {
    if (display.Capture(window, shot) && CountMismatches(shot, page, 1) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class PrepareGraphTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!HaveCommand("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  }
};

TEST_P(PrepareGraphTest, WindowAppearsOnlyAtInitGraphAndShowsEachPage) {
  // A 640 x 480 page fits this screen once.
  VirtualDisplay display(1280, 1024);
  ASSERT_TRUE(display.Ok());
  setenv("DISPLAY", display.Name().c_str(), 1);
  unsetenv("WINGRAPH_DRIVER");
  if (GetParam()) {
    std::string reason;
    ASSERT_TRUE(wingraph::PrepareGraph(reason)) << reason;
    // Long enough for a window the prepared thread wrongly opened to be mapped.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(display.ShownWindows().empty()) << "a window was shown before InitGraph";
  }
  wingraph::Device dev;
  ASSERT_TRUE(wingraph::InitGraph(dev, wingraph::kDriverVga256, wingraph::kMode640x480, kTitle));
  const unsigned long window = display.WaitForWindow(kTitle, Clock::now() + kPatience);
  ASSERT_NE(window, 0u);
  EXPECT_TRUE(Shows(display, window, VisualPage(dev))) << "the blank first page";

  // Text first drawn right after the opening, as the programs do, while glyphs may still be
  // rendered in the background.
  wingraph::SetTextStyle(dev, wingraph::kFontCourierNew, wingraph::kTextHorizontal,
                         wingraph::kTextSizeDouble);
  wingraph::SetColor(dev, wingraph::kLightGreen);
  wingraph::OutTextXY(dev, 20, 20, "Fereastra \x85\x83\x8C 30\xF8");
  wingraph::SetTextStyle(dev, wingraph::kFontCourierNew, wingraph::kTextHorizontal,
                         wingraph::kTextSizeNormal);
  wingraph::SetColor(dev, wingraph::kYellow);
  wingraph::OutTextXY(dev, 20, 60, "ASTROGRAMA 12:34");
  wingraph::SetColor(dev, wingraph::kLightCyan);
  wingraph::Circle(dev, 320, 240, 100);
  wingraph::SetVisualPage(dev, 0);  // hands the page to the window
  EXPECT_TRUE(Shows(display, window, VisualPage(dev))) << "the drawn page";
  wingraph::CloseGraph(dev);
}

INSTANTIATE_TEST_SUITE_P(Opening, PrepareGraphTest, ::testing::Bool(), [](const auto& info) {
  return info.param ? "PreparedFirst" : "InitGraphAlone";
});

}  // namespace
}  // namespace windowtest
