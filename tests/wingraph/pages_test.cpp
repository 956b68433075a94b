// Pages, starting settings and the palette.
#include <gtest/gtest.h>

#include "support/pixel_box.h"
#include "wingraph/wingraph.h"

namespace {

using namespace wingraph;
using astrotest::LitPixels;

// MakeMemoryDevice gives a device with no window, and this pins each starting setting. The max
// coordinates are one less than the size (640 wide gives 639), the colour is 15, and styles, font,
// direction, justification and both page numbers are 0.
TEST(MemoryDevice, StartsWithTheSettingsOfAFreshWindow) {
  const Device dev = MakeMemoryDevice(640, 480);
  EXPECT_EQ(GetMaxX(dev), 639);
  EXPECT_EQ(GetMaxY(dev), 479);
  EXPECT_EQ(GetColor(dev), 15);
  EXPECT_EQ(dev.state.lineStyle, 0);
  EXPECT_EQ(dev.state.lineThickness, 1);
  EXPECT_EQ(dev.state.textFont, 0);
  EXPECT_EQ(dev.state.textDirection, 0);
  EXPECT_EQ(dev.state.justifyH, 0);
  EXPECT_EQ(dev.state.justifyV, 0);
  EXPECT_EQ(dev.state.activePage, 0);
  EXPECT_EQ(dev.state.visualPage, 0);
  // Each page holds one palette index per pixel, so 640 * 480 entries, and each must be index 0.
  for (const auto& page : dev.pages) {
    ASSERT_EQ(page.size(), 640u * 480u);
    EXPECT_EQ(std::count(page.begin(), page.end(), 0), 640 * 480);
  }
}

// A negative width comes back as 0 (-5 gives 0), and the device reports no open graph, no key
// waiting and a key code of 0. Every drawing call is then made on the empty page, and the reads
// that follow must still give 0.
TEST(MemoryDevice, HasNoKeysAndNegativeSizesGiveAnEmptyPage) {
  Device dev = MakeMemoryDevice(-5, 10);
  EXPECT_EQ(dev.width, 0);
  EXPECT_FALSE(IsGraphOpen(dev));
  EXPECT_EQ(ReadKey(dev), 0);
  EXPECT_FALSE(KeyPressed(dev));
  Line(dev, 0, 0, 10, 10);
  Circle(dev, 0, 0, 5);
  OutTextXY(dev, 0, 0, "x");
  Bar(dev, 0, 0, 3, 3);
  ClearDevice(dev);
  EXPECT_EQ(GetPixel(dev, 0, 0), 0);
  CloseGraph(dev);  // no window: nothing to close
}

// Each page gets one pixel of its own colour 10 + p at (p, p), so page 2 gets colour 12 at (2, 2).
// Reading back must find exactly that one pixel per page, so a write never reaches another page.
TEST(Pages, DrawingGoesToTheActivePageOnly) {
  Device dev = MakeMemoryDevice(16, 16);
  for (int p = 0; p < kPageCount; ++p) {
    SetActivePage(dev, p);
    PutPixel(dev, p, p, 10 + p);
  }
  for (int p = 0; p < kPageCount; ++p) {
    SetActivePage(dev, p);
    // The count is taken after SetActivePage(dev, p), so the single lit pixel expected here is
    // page p's.
    const auto ink = LitPixels(dev);
    EXPECT_EQ(ink.count, 1);
    EXPECT_EQ(GetPixel(dev, p, p), 10 + p);
  }
  // Drawing on other pages never moved the shown page away from 0.
  EXPECT_EQ(dev.state.visualPage, 0);
}

// Pages 0 and 1 are both filled solid with colour 6, which is 16 * 16 = 256 pixels each.
TEST(Pages, ClearDeviceClearsTheActivePageAndKeepsTheSettings) {
  Device dev = MakeMemoryDevice(16, 16);
  SetFillStyle(dev, kFillSolid, 6);
  for (int p = 0; p < 2; ++p) {
    SetActivePage(dev, p);
    Bar(dev, 0, 0, 15, 15);
  }
  SetColor(dev, 9);
  SetLineStyle(dev, kLineSolid, kLineNoPattern, kLineThick);
  SetTextJustify(dev, kJustifyCentre, kJustifyBottom);
  SetVisualPage(dev, 0);
  // Only page 1 is emptied. Page 0 keeps all 256 pixels of colour 6 even though it is the visual
  // page, and every setting survives the clear, with kLineThick read back as thickness 3.
  ClearDevice(dev);  // page 1 is active
  EXPECT_EQ(LitPixels(dev).count, 0);
  EXPECT_EQ(std::count(dev.pages[0].begin(), dev.pages[0].end(), 6), 256);
  EXPECT_EQ(GetColor(dev), 9);
  EXPECT_EQ(dev.state.lineThickness, 3);
  EXPECT_EQ(dev.state.justifyH, 1);
  EXPECT_EQ(dev.state.activePage, 1);
}

// The valid pages 2 and 3 are set first to give a known state that each bad number must leave
// untouched.
TEST(Pages, PagesOutsideZeroToThreeAreIgnored) {
  Device dev = MakeMemoryDevice(4, 4);
  SetActivePage(dev, 2);
  SetVisualPage(dev, 3);
  for (int bad : {-1, 4, 1000}) {
    SetActivePage(dev, bad);
    SetVisualPage(dev, bad);
    // SavePagePng must also return false for a page number outside 0 to 3.
    EXPECT_FALSE(SavePagePng(dev, bad, "/nonexistent/never.png"));
  }
  EXPECT_EQ(dev.state.activePage, 2);
  EXPECT_EQ(dev.state.visualPage, 3);
}

TEST(Palette, FirstSixteenEntriesAreTheBasicColours) {
  const Rgb basic[16] = {{0, 0, 0},     {0, 0, 168},     {0, 168, 0},    {0, 168, 168},
                         {168, 0, 0},   {168, 0, 168},   {168, 84, 0},   {168, 168, 168},
                         {84, 84, 84},  {132, 132, 252}, {84, 252, 84},  {84, 252, 252},
                         {252, 84, 84}, {252, 84, 252},  {252, 252, 84}, {252, 252, 252}};
  // Each channel is compared on its own, so a failure names the index streamed after <<.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(kDefaultPalette[i].r, basic[i].r) << i;
    EXPECT_EQ(kDefaultPalette[i].g, basic[i].g) << i;
    EXPECT_EQ(kDefaultPalette[i].b, basic[i].b) << i;
  }
}

TEST(Palette, BasicNamesAreTheirOwnEntries) {
  struct Basic {
    const char* name;
    int index;
    Rgb rgb;
  };
  const Basic basics[] = {{"black", kPaletteBlack, {0, 0, 0}},
                          {"blue", kPaletteBlue, {0, 0, 168}},
                          {"green", kPaletteGreen, {0, 168, 0}},
                          {"cyan", kPaletteCyan, {0, 168, 168}},
                          {"red", kPaletteRed, {168, 0, 0}},
                          {"magenta", kPaletteMagenta, {168, 0, 168}},
                          {"brown", kPaletteBrown, {168, 84, 0}},
                          {"light grey", kPaletteLightGrey, {168, 168, 168}},
                          {"dark grey", kPaletteDarkGrey, {84, 84, 84}},
                          {"light blue", kPaletteLightBlue, {132, 132, 252}},
                          {"light green", kPaletteLightGreen, {84, 252, 84}},
                          {"light cyan", kPaletteLightCyan, {84, 252, 252}},
                          {"light red", kPaletteLightRed, {252, 84, 84}},
                          {"light magenta", kPaletteLightMagenta, {252, 84, 252}},
                          {"yellow", kPaletteYellow, {252, 252, 84}},
                          {"white", kPaletteWhite, {252, 252, 252}}};
  for (const Basic& b : basics) {
    // These ASSERTs stop the test before kDefaultPalette is indexed with a constant outside the
    // first sixteen entries.
    ASSERT_GE(b.index, 0) << b.name;
    ASSERT_LT(b.index, 16) << b.name;
    EXPECT_EQ(kDefaultPalette[b.index].r, b.rgb.r) << b.name;
    EXPECT_EQ(kDefaultPalette[b.index].g, b.rgb.g) << b.name;
    EXPECT_EQ(kDefaultPalette[b.index].b, b.rgb.b) << b.name;
  }
}

TEST(Palette, GreyRampHueBlocksAndBlackTail) {
  const int grey[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  for (int i = 0; i < 16; ++i) {
    // Entries 16 to 31 form a grey ramp whose 6-bit levels are scaled by 4 in all three channels,
    // so grey[15] = 63 gives 252.
    EXPECT_EQ(kDefaultPalette[16 + i].r, grey[i] * 4);
    EXPECT_EQ(kDefaultPalette[16 + i].g, grey[i] * 4);
    EXPECT_EQ(kDefaultPalette[16 + i].b, grey[i] * 4);
  }
  struct Entry {
    int index, r, g, b;  // 6-bit levels
  };
  // These are sampled entries written as 6-bit levels, so 63 is checked as 252 and 16 as 64.
  const Entry entries[] = {{32, 0, 0, 63},    {33, 16, 0, 63},  {36, 63, 0, 63}, {40, 63, 0, 0},
                           {44, 63, 63, 0},   {48, 0, 63, 0},   {52, 0, 63, 63}, {55, 0, 16, 63},
                           {56, 31, 31, 63},  {80, 45, 45, 63}, {104, 0, 0, 28}, {128, 14, 14, 28},
                           {152, 20, 20, 28}, {176, 0, 0, 16},  {200, 8, 8, 16}, {224, 11, 11, 16},
                           {247, 11, 12, 16}};
  for (const Entry& e : entries) {
    EXPECT_EQ(kDefaultPalette[e.index].r, e.r * 4) << e.index;
    EXPECT_EQ(kDefaultPalette[e.index].g, e.g * 4) << e.index;
    EXPECT_EQ(kDefaultPalette[e.index].b, e.b * 4) << e.index;
  }
  // The last eight entries, 248 to 255, must have channels that sum to 0.
  for (int i = 248; i < 256; ++i) {
    EXPECT_EQ(kDefaultPalette[i].r + kDefaultPalette[i].g + kDefaultPalette[i].b, 0) << i;
  }
}

// Each named constant must equal a fixed palette index, and two names can share one: kWhite and
// kLightCyan are both 15.
TEST(Palette, NamedColoursShowAsTheirNearestEntries) {
  struct Named {
    const char* name;
    int index, expected;
  };
  const Named named[] = {{"white", kWhite, 15},
                         {"yellow", kYellow, 44},
                         {"red", kRed, 40},
                         {"light red", kLightRed, 64},
                         {"green", kGreen, 120},
                         {"light green", kLightGreen, 71},
                         {"light magenta", kLightMagenta, 60},
                         {"magenta", kMagenta, 36},
                         {"cyan", kCyan, 52},
                         {"light cyan", kLightCyan, 15},
                         {"light blue", kLightBlue, 102},
                         {"grey", kGrey, 7}};
  for (const Named& n : named) EXPECT_EQ(n.index, n.expected) << n.name;
  // Ties go to the lower entry: pure black is entry 0, not 16 or 248.
  EXPECT_EQ(NearestColor(0, 0, 0), 0);
  // Entry 31 of the grey ramp is also 252 in every channel, so this tie must go to the lower
  // entry, 15.
  EXPECT_EQ(NearestColor(252, 252, 252), 15);
}

}  // namespace
