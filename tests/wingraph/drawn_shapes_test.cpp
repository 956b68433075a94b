// The drawing calls a device keeps for vector copies: only when asked, page by page until the
// page is cleared, with the state each call was drawn in, and never changing a pixel.
#include "wingraph/drawn_shapes.h"

#include <gtest/gtest.h>

#include "wingraph/wingraph.h"

namespace {

using wingraph::DrawnKind;

// Every kind of call, in a style other than the defaults.
void DrawSampler(wingraph::Device& dev) {
  // The thick style covers the line, the rectangle and the ellipse, and is set back to normal
  // before the circle, so the stored thickness must change between those entries.
  wingraph::SetColor(dev, wingraph::kLightRed);
  wingraph::SetLineStyle(dev, wingraph::kLineSolid, wingraph::kLineNoPattern, wingraph::kLineThick);
  wingraph::Line(dev, 10, 20, 300, 40);
  // The rectangle is recorded as four line entries at positions 1 to 4, which puts the ellipse at
  // position 5.
  wingraph::Rectangle(dev, 5, 5, 50, 60);
  wingraph::Ellipse(dev, 200, 200, 30, 120, 80, 40);
  wingraph::SetLineStyle(dev, wingraph::kLineSolid, wingraph::kLineNoPattern,
                         wingraph::kLineNormal);
  wingraph::Circle(dev, 320, 240, 100);
  wingraph::SetFillStyle(dev, wingraph::kFillSolid, wingraph::kCyan);
  wingraph::Bar(dev, 400, 300, 450, 350);
  // PutPixel takes its own colour, so its entry holds yellow while the current colour stays light
  // red.
  wingraph::PutPixel(dev, 7, 8, wingraph::kYellow);
  wingraph::SetTextStyle(dev, wingraph::kFontCourierNew, wingraph::kTextHorizontal,
                         wingraph::kTextSizeDouble);
  wingraph::SetTextJustify(dev, wingraph::kJustifyCentre, wingraph::kJustifyBottom);
  wingraph::OutTextXY(dev, 100, 400, "Balant\x85");
}

TEST(DrawnShapes, KeptOnlyWhenAskedAndWithoutChangingAPixel) {
  wingraph::Device plain = wingraph::MakeMemoryDevice(640, 480);
  wingraph::Device kept = wingraph::MakeMemoryDevice(640, 480);
  wingraph::KeepDrawnShapes(kept);
  DrawSampler(plain);
  DrawSampler(kept);
  // Whole pages are compared, so keeping shapes may not alter even one pixel of what was drawn.
  EXPECT_EQ(plain.pages[0], kept.pages[0]);
  // A device never asked to keep shapes still answers, with an empty list.
  EXPECT_TRUE(wingraph::DrawnShapes(plain, 0).empty());
  // The rectangle is kept as its four lines.
  ASSERT_EQ(wingraph::DrawnShapes(kept, 0).size(), 10u);
}

TEST(DrawnShapes, EachCallWithTheStateItWasDrawnIn) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(640, 480);
  wingraph::KeepDrawnShapes(dev);
  DrawSampler(dev);
  const std::vector<wingraph::DrawnShape>& shapes = wingraph::DrawnShapes(dev, 0);
  ASSERT_EQ(shapes.size(), 10u);
  EXPECT_EQ(shapes[0].kind, DrawnKind::kLine);
  EXPECT_EQ(shapes[0].thickness, wingraph::kLineThick);
  EXPECT_EQ(shapes[0].color, wingraph::kLightRed);
  EXPECT_EQ(shapes[5].kind, DrawnKind::kArc);
  EXPECT_EQ(shapes[5].startAngle, 30);
  EXPECT_EQ(shapes[5].x2, 80);
  EXPECT_EQ(shapes[6].kind, DrawnKind::kArc);
  // The circle is also kept as kArc, and it was drawn after the style was reset, so its thickness
  // is the normal one.
  EXPECT_EQ(shapes[6].thickness, wingraph::kLineNormal);
  EXPECT_EQ(shapes[7].kind, DrawnKind::kBar);
  // The bar's colour comes from the fill style set just before it, not from the current line
  // colour.
  EXPECT_EQ(shapes[7].color, wingraph::kCyan);
  EXPECT_EQ(shapes[8].kind, DrawnKind::kPixel);
  EXPECT_EQ(shapes[8].color, wingraph::kYellow);
  const wingraph::DrawnShape& text = shapes[9];
  EXPECT_EQ(text.kind, DrawnKind::kText);
  EXPECT_EQ(text.text, "Balant\x85");
  EXPECT_EQ(text.size, wingraph::kTextSizeDouble);
  EXPECT_EQ(text.justifyH, wingraph::kJustifyCentre);
  EXPECT_EQ(text.justifyV, wingraph::kJustifyBottom);
}

TEST(DrawnShapes, APageKeepsWhatWasDrawnSinceItWasCleared) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(640, 480);
  wingraph::KeepDrawnShapes(dev);
  wingraph::Line(dev, 0, 0, 10, 10);
  wingraph::SetActivePage(dev, 1);
  wingraph::Line(dev, 0, 0, 10, 10);
  wingraph::Line(dev, 0, 0, 10, 10);
  // ClearDevice empties the list of the active page 1 and drops its two lines, while page 0 keeps
  // its one.
  wingraph::ClearDevice(dev);  // page 1 only
  wingraph::PutPixel(dev, 1, 1, wingraph::kWhite);
  EXPECT_EQ(wingraph::DrawnShapes(dev, 0).size(), 1u);
  EXPECT_EQ(wingraph::DrawnShapes(dev, 1).size(), 1u);
  // Asking for a page nothing was drawn on gives an empty list rather than a failure.
  EXPECT_TRUE(wingraph::DrawnShapes(dev, 7).empty());
}

TEST(DrawnShapes, OpeningTheWindowKeepsTheSettingWithEmptyLists) {
  // The headless driver lets InitGraph open without a display.
  setenv("WINGRAPH_DRIVER", "headless", 1);
  wingraph::Device dev;
  // The setting is made before the window opens, and the Line after InitGraph is still recorded.
  wingraph::KeepDrawnShapes(dev);
  ASSERT_TRUE(wingraph::InitGraph(dev, wingraph::kDriverVga256, wingraph::kMode640x480, "t"));
  wingraph::Line(dev, 0, 0, 10, 10);
  EXPECT_EQ(wingraph::DrawnShapes(dev, 0).size(), 1u);
  wingraph::CloseGraph(dev);
  unsetenv("WINGRAPH_DRIVER");
}

}  // namespace
