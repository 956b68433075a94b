// The headless driver: the key script, the snapshots it writes, and the example program
// run as a user would run it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/indexed_png.h"
#include "support/run_program.h"
#include "wingraph/driver.h"
#include "wingraph/wingraph.h"

namespace {

using namespace wingraph;
namespace fs = std::filesystem;

using astrotest::IndexedImage;

// A snapshot file read back; a failure when it is not an 8-bit paletted PNG.
IndexedImage ReadPng(const fs::path& path) {
  IndexedImage image;
  // A failed read is recorded without stopping the test, so callers check that pixels is not empty
  // before indexing into it.
  EXPECT_TRUE(astrotest::ReadIndexedPng(path.string(), image)) << path;
  return image;
}

void ExpectDefaultPalette(const IndexedImage& image) {
  // The size is asserted first so the loop never reads past a shorter palette, and each failure
  // streams its entry index.
  ASSERT_EQ(image.palette.size(), 256u);
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(image.palette[i].r, kDefaultPalette[i].r) << i;
    EXPECT_EQ(image.palette[i].g, kDefaultPalette[i].g) << i;
    EXPECT_EQ(image.palette[i].b, kDefaultPalette[i].b) << i;
  }
}

// A temporary folder of its own for each test, and no WINGRAPH_* setting left behind.
class TempDir : public ::testing::Test {
 protected:
  // Each setting is removed after every test, so a later test that relies on the driver chosen by
  // default does not inherit them.
  void TearDown() override {
    unsetenv("WINGRAPH_DRIVER");
    unsetenv("WINGRAPH_KEYS");
    unsetenv("WINGRAPH_SNAPSHOTS");
  }
  // The folder's file names as astrotest::FolderFiles gives them, which the tests compare with an
  // expected ordered list.
  std::vector<std::string> Files() const { return astrotest::FolderFiles(dir_.string()); }

  astrotest::TempFolder folder_{"wingraph-test"};
  // dir_ is initialised from folder_, so folder_ must stay declared first, because members are
  // built in declaration order.
  const fs::path dir_ = folder_.Path();
};

std::vector<int> ReadKeys(Driver& driver, const Device& dev, int count) {
  std::vector<int> codes;
  // ReadKey is called count times, and the codes are kept in the order they were read.
  for (int i = 0; i < count; ++i) codes.push_back(driver.ReadKey(dev));
  return codes;
}

TEST(HeadlessScript, KeysComeInOrderThenEscIsHeldDown) {
  const Device dev = MakeMemoryDevice(4, 4);
  // After the four scripted codes, every further ReadKey returns 27, the code Key::kEscape queues,
  // and KeyPressed keeps answering true.
  auto driver = MakeHeadlessDriver("32,0,75,13", "");
  EXPECT_EQ(ReadKeys(*driver, dev, 6), (std::vector<int>{32, 0, 75, 13, 27, 27}));
  EXPECT_TRUE(driver->KeyPressed(dev));
}

TEST(HeadlessScript, DotMakesOneKeyPressedCallFalseAndReadKeySkipsIt) {
  const Device dev = MakeMemoryDevice(4, 4);
  // Trace: the first two KeyPressed calls each use up one "." and answer false, and the third and
  // fourth both see 65 without taking it.
  auto driver = MakeHeadlessDriver(".,.,65,.,66", "");
  EXPECT_FALSE(driver->KeyPressed(dev));
  EXPECT_FALSE(driver->KeyPressed(dev));
  EXPECT_TRUE(driver->KeyPressed(dev));
  EXPECT_TRUE(driver->KeyPressed(dev));  // asking does not take the key
  EXPECT_EQ(driver->ReadKey(dev), 65);
  EXPECT_EQ(driver->ReadKey(dev), 66);  // the "." before 66 is passed over
  EXPECT_TRUE(driver->KeyPressed(dev));
  EXPECT_EQ(driver->ReadKey(dev), 27);
}

TEST(HeadlessScript, BlanksEmptyAndInvalidTokensAreSkipped) {
  const Device dev = MakeMemoryDevice(4, 4);
  testing::internal::CaptureStderr();
  // Spaces around a token are trimmed, and only plain decimals from 0 to 255 are accepted: 256 and
  // -1 are out of range, and abc, 0x41 and 1e2 are not plain decimals, so only 49, "." and 255
  // remain.
  auto driver = MakeHeadlessDriver(" 49 ,,256,-1,abc,0x41,1e2, . ,255,", "");
  // Only MakeHeadlessDriver runs while stderr is captured, so the bad tokens are reported when the
  // driver is made, not when they would be read.
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(driver->ReadKey(dev), 49);
  EXPECT_FALSE(driver->KeyPressed(dev));  // the spaced-out "."
  EXPECT_EQ(ReadKeys(*driver, dev, 2), (std::vector<int>{255, 27}));
  EXPECT_NE(errors.find("\"256\""), std::string::npos);
  EXPECT_NE(errors.find("\"abc\""), std::string::npos);
  EXPECT_EQ(errors.find("\"\""), std::string::npos);  // empty tokens pass silently
}

TEST(HeadlessScript, EmptyScriptHoldsEscDown) {
  const Device dev = MakeMemoryDevice(4, 4);
  // An empty script behaves like one that has already run out.
  auto driver = MakeHeadlessDriver("", "");
  EXPECT_TRUE(driver->KeyPressed(dev));
  EXPECT_EQ(driver->ReadKey(dev), 27);
}

using HeadlessWindow = TempDir;

TEST_F(HeadlessWindow, EachReadKeySavesTheVisualPageFirst) {
  setenv("WINGRAPH_DRIVER", "headless", 1);
  setenv("WINGRAPH_KEYS", "65,.,0,77", 1);
  // The folder is set before InitGraph, so the headless window writes its snapshots into this
  // test's own folder.
  setenv("WINGRAPH_SNAPSHOTS", dir_.c_str(), 1);
  Device dev;
  EXPECT_FALSE(IsGraphOpen(dev));
  ASSERT_TRUE(InitGraph(dev, kDriverVga256, kMode800x600, "TEST"));
  EXPECT_TRUE(IsGraphOpen(dev));
  EXPECT_EQ(GetMaxX(dev), 799);
  EXPECT_EQ(GetMaxY(dev), 599);
  // A newly opened window starts with colour 15.
  EXPECT_EQ(GetColor(dev), 15);
  SetColor(dev, kYellow);
  Circle(dev, 400, 300, 100);
  // KeyPressed writes no snapshot: of the six key calls made while the window is open, only the
  // four ReadKey calls leave a file.
  EXPECT_TRUE(KeyPressed(dev));
  EXPECT_EQ(ReadKey(dev), 65);
  // The copy is taken before page 1 is drawn on, so it can be compared with the first two
  // snapshots.
  const std::vector<std::uint8_t> firstScreen = dev.pages[0];
  // Draw on the hidden page 1, show it, then read twice more.
  SetActivePage(dev, 1);
  SetFillStyle(dev, kFillSolid, kRed);
  Bar(dev, 10, 10, 50, 50);
  // This call uses up the "." that follows 65 in the script.
  EXPECT_FALSE(KeyPressed(dev));
  EXPECT_EQ(ReadKey(dev), 0);  // page 0 still shown
  SetVisualPage(dev, 1);
  EXPECT_EQ(ReadKey(dev), 77);
  // The script is used up, so Esc is returned, and this fourth ReadKey writes the fourth snapshot.
  EXPECT_EQ(ReadKey(dev), 27);
  CloseGraph(dev);
  EXPECT_FALSE(IsGraphOpen(dev));
  EXPECT_EQ(ReadKey(dev), 0);  // no window any more
  // There is one numbered file for each ReadKey made while the window was open, and the ReadKey
  // after CloseGraph wrote none.
  EXPECT_EQ(Files(), (std::vector<std::string>{"screen-001.png", "screen-002.png", "screen-003.png",
                                               "screen-004.png"}));
  // Read back only as an 8-bit paletted PNG.
  const IndexedImage first = ReadPng(dir_ / "screen-001.png");
  ASSERT_FALSE(first.pixels.empty());
  EXPECT_EQ(first.width, 800);
  EXPECT_EQ(first.height, 600);
  ExpectDefaultPalette(first);
  EXPECT_EQ(first.pixels, firstScreen);
  // The second snapshot shows page 0 because page 0 was still the visual page, even though the bar
  // had gone to page 1.
  EXPECT_EQ(ReadPng(dir_ / "screen-002.png").pixels, firstScreen);
  const IndexedImage third = ReadPng(dir_ / "screen-003.png");
  EXPECT_EQ(third.pixels, dev.pages[1]);
  // Index 20 * 800 + 20 is pixel (20, 20), inside the bar drawn from 10 to 50.
  EXPECT_EQ(third.pixels[20 * 800 + 20], kRed);
}

TEST_F(HeadlessWindow, WithoutSnapshotFolderNothingIsWritten) {
  setenv("WINGRAPH_DRIVER", "headless", 1);
  const fs::path before = fs::current_path();
  // With the current directory set to the test folder, a file written to the current directory
  // would show up in Files(), and the old directory is restored before that check.
  fs::current_path(dir_);
  Device dev;
  ASSERT_TRUE(InitGraph(dev, kDriverVga256, kMode640x480, "TEST"));
  EXPECT_EQ(GetMaxX(dev), 639);
  // WINGRAPH_KEYS is not set, so the empty script holds Esc down from the first read.
  EXPECT_EQ(ReadKey(dev), 27);
  CloseGraph(dev);
  fs::current_path(before);
  EXPECT_TRUE(Files().empty());
}

// A window that cannot be opened is a failure the program ends on, not an exit inside the
// library: one line on standard error, and no window open.
TEST_F(HeadlessWindow, AWindowThatCannotBeOpenedFailsInOneLine) {
  const struct {
    const char* driver;  // null: the window driver, chosen by default
    std::string line;
  } cases[] = {
      {"vga", "wingraph: unknown WINGRAPH_DRIVER \"vga\" (use \"window\" or \"headless\")\n"},
      {nullptr,
       "wingraph: cannot open the graphics window (no display: DISPLAY is not set); to run "
       "without a window set WINGRAPH_DRIVER=headless\n"},
  };
  // The display settings are saved and removed so the window driver finds no display, and at the
  // end only the ones that had values are set back.
  const char* const displaySettings[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::vector<std::optional<std::string>> kept;
  for (const char* name : displaySettings) {
    const char* value = getenv(name);
    kept.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    unsetenv(name);
  }
  for (const auto& c : cases) {
    // The trace names the case in any failure message.
    SCOPED_TRACE(c.driver != nullptr ? c.driver : "window");
    if (c.driver != nullptr) {
      setenv("WINGRAPH_DRIVER", c.driver, 1);
    } else {
      unsetenv("WINGRAPH_DRIVER");
    }
    Device dev;
    testing::internal::CaptureStderr();
    const bool opened = InitGraph(dev, kDriverVga256, kMode640x480, "TEST");
    // An exact match checks that the whole message is this one line.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(IsGraphOpen(dev));
  }
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i]) setenv(displaySettings[i], kept[i]->c_str(), 1);
  }
}

TEST_F(HeadlessWindow, SavePagePngWritesAnyPage) {
  Device dev = MakeMemoryDevice(7, 5);
  SetActivePage(dev, 2);
  // Colour 250 goes to (6, 4), the last pixel of the 7 by 5 page, on page 2, which is neither page
  // 0 nor shown.
  PutPixel(dev, 6, 4, 250);
  ASSERT_TRUE(SavePagePng(dev, 2, dir_ / "page.png"));
  const IndexedImage image = ReadPng(dir_ / "page.png");
  ASSERT_FALSE(image.pixels.empty());
  EXPECT_EQ(image.pixels, dev.pages[2]);
  // Writing into a folder that does not exist makes SavePagePng return false.
  EXPECT_FALSE(SavePagePng(dev, 2, dir_ / "missing" / "page.png"));
}

// The example program with the given driver (none: the window) and its own snapshot folder.
astrotest::ProgramRun RunExample(std::optional<std::string> driver, const std::string& keys,
                                 const std::vector<std::string>& unset = {}) {
  // With .snapshots set, the run gets its own folder, read back through run.folder and
  // run.snapshots.
  return astrotest::RunProgram({.command = {ASTRO_WINGRAPH_EXAMPLE_EXE},
                                .driver = std::move(driver),
                                .keys = keys,
                                .snapshots = true,
                                .unset = unset});
}

using ExampleProgram = ::testing::Test;

TEST_F(ExampleProgram, HeadlessRunLeavesOneScreenOfEveryPrimitive) {
  // The script holds the single key 32, and the run ends with status 0 and one snapshot.
  const astrotest::ProgramRun run = RunExample("headless", "32");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(astrotest::FolderFiles(run.folder.Path()), std::vector<std::string>{"screen-001.png"});
  const IndexedImage image = ReadPng(run.snapshots[0]);
  ASSERT_FALSE(image.pixels.empty());
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  ExpectDefaultPalette(image);
  // Pixels are stored row by row, 640 to a row.
  auto at = [&image](int x, int y) { return image.pixels[y * 640 + x]; };
  EXPECT_EQ(at(10, 10), kWhite);          // line start
  EXPECT_EQ(at(200, 60), kWhite);         // line end
  EXPECT_EQ(at(200, 81), kYellow);        // thick line, below its end
  EXPECT_EQ(at(380, 70), kLightGreen);    // circle, right-most point
  EXPECT_EQ(at(511, 70), kGreen);         // thick circle, outer ring
  EXPECT_EQ(at(580, 50), kCyan);          // arc top
  EXPECT_EQ(at(580, 90), 0);              // arc bottom left out
  EXPECT_EQ(at(10, 140), kLightMagenta);  // rectangle corner
  EXPECT_EQ(at(80, 180), 0);              // rectangle inside
  EXPECT_EQ(at(240, 180), kRed);          // bar
  EXPECT_EQ(at(330 + 4 * 9, 180), 9);     // pixel row
  int white = 0, lightRed = 0;
  // White and light red pixels are counted over rows 250 to 265 and the same rows 30 lower, so
  // only the amount of text ink is checked and no exact glyph shape.
  for (int y = 250; y < 266; ++y) {
    for (int x = 10; x < 300; ++x) {
      white += at(x, y) == kWhite;
      lightRed += at(x, y + 30) == kLightRed;
    }
  }
  EXPECT_GT(white, 200);  // the text lines
  EXPECT_GT(lightRed, 150);
}

TEST_F(ExampleProgram, WithoutDisplayTheWindowDriverExplainsAndExitsWithOne) {
  // With no driver named and the display settings removed, the window driver cannot open.
  const astrotest::ProgramRun run = RunExample(std::nullopt, "", {"DISPLAY", "WAYLAND_DISPLAY"});
  EXPECT_EQ(run.status, 1);
  const std::size_t lineEnd = run.err.find('\n');
  ASSERT_NE(lineEnd, std::string::npos) << run.err;
  EXPECT_NE(run.err.substr(0, lineEnd).find("WINGRAPH_DRIVER=headless"), std::string::npos)
      << run.err;
  // lineEnd + 1 equal to the size means the only newline is the last character.
  EXPECT_EQ(lineEnd + 1, run.err.size()) << "exactly one line: " << run.err;
}

TEST_F(ExampleProgram, UnknownDriverNameIsRefused) {
  const astrotest::ProgramRun run = RunExample("vga", "32");
  EXPECT_EQ(run.status, 1);
  // The unknown driver is refused before any snapshot is written.
  EXPECT_TRUE(astrotest::FolderFiles(run.folder.Path()).empty());
}

}  // namespace
