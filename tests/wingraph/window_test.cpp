// The SDL window driver on a real display; skipped where there is none (run it under a
// virtual X server, e.g. xvfb-run -a, to exercise it).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "support/run_program.h"
#include "wingraph/wingraph.h"

namespace {

using namespace wingraph;

constexpr const char* kTitle = "WINGRAPH WINDOW TEST";

using astrotest::HaveCommand;

// A tool run on this display, bounded so that a focus that never arrives fails the step.
astrotest::ProgramRun RunTool(const std::vector<std::string>& command) {
  return astrotest::RunProgram(
      {.command = command, .driver = std::nullopt, .timeLimit = std::chrono::seconds(30)});
}

void DrawTestPicture(Device& dev) {
  SetColor(dev, kYellow);
  SetLineStyle(dev, kLineSolid, kLineNoPattern, kLineThick);
  Circle(dev, 320, 240, 100);
  SetLineStyle(dev, kLineSolid, kLineNoPattern, kLineNormal);
  SetColor(dev, kLightCyan);
  Line(dev, 0, 0, 639, 479);
  SetFillStyle(dev, kFillSolid, kRed);
  Bar(dev, 20, 300, 120, 400);
  SetTextStyle(dev, kFontCourierNew, kTextHorizontal, kTextSizeDouble);
  SetColor(dev, kLightGreen);
  OutTextXY(dev, 20, 20, "Fereastra \x85\x83\x8C 30\xF8");
}

TEST(WindowDriver, ShowsThePagePacesFlipsAndTakesKeys) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  unsetenv("WINGRAPH_DRIVER");
  Device dev;
  ASSERT_TRUE(InitGraph(dev, kDriverVga256, kMode640x480, kTitle));
  EXPECT_EQ(GetMaxX(dev), 639);
  EXPECT_FALSE(KeyPressed(dev));

  // A tight loop of page flips runs at the display's pace, not as fast as it can.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 30; ++i) SetVisualPage(dev, i % 2);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  SetVisualPage(dev, 0);

  DrawTestPicture(dev);
  KeyPressed(dev);  // hands the page to the window
  if (HaveCommand("xdotool") && HaveCommand("import")) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const astrotest::ProgramRun search = RunTool({"xdotool", "search", "--name", kTitle});
    const std::string id = search.out.substr(0, search.out.find('\n'));
    ASSERT_FALSE(id.empty()) << search.err;
    const astrotest::ProgramRun shot = RunTool({"import", "-window", id, "-depth", "8", "rgb:-"});
    ASSERT_EQ(shot.status, 0) << shot.err;
    const std::vector<unsigned char> rgb(shot.out.begin(), shot.out.end());
    // The window opens at a whole multiple of the page size; every shown pixel is the
    // palette colour of the page pixel under it.
    const int scale = static_cast<int>(std::lround(std::sqrt(rgb.size() / 3.0 / (640 * 480))));
    ASSERT_GE(scale, 1);
    ASSERT_EQ(rgb.size(), static_cast<size_t>(3 * 640 * 480 * scale * scale));
    int mismatches = 0;
    for (int y = 0; y < 480 * scale; ++y) {
      for (int x = 0; x < 640 * scale; ++x) {
        const Rgb& want = kDefaultPalette[dev.pages[0][(y / scale) * 640 + x / scale]];
        const unsigned char* got = &rgb[3 * (static_cast<size_t>(y) * 640 * scale + x)];
        mismatches += got[0] != want.r || got[1] != want.g || got[2] != want.b;
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
  if (HaveCommand("xdotool")) {
    ASSERT_EQ(RunTool({"xdotool", "search", "--name", kTitle, "windowfocus", "--sync", "key", "a",
                       "Left", "ctrl+Right", "shift+b", "F1", "Escape"})
                  .status,
              0);
    const std::vector<int> expected = {'a', 0, 75, 0, 116, 'B', 0, 59, 27};
    std::vector<int> codes;
    for (size_t i = 0; i < expected.size(); ++i) codes.push_back(ReadKey(dev));
    EXPECT_EQ(codes, expected);
    EXPECT_FALSE(KeyPressed(dev));
  }
  CloseGraph(dev);
  EXPECT_EQ(ReadKey(dev), 0);
  EXPECT_FALSE(KeyPressed(dev));
}

}  // namespace
