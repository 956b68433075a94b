// chartanim --natal: the saved chart stays fixed inside while each key moves the frame's
// bodies on the ring around it; a file that is no saved chart ends before any question.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chartdraw/two_wheels.h"
#include "support/example_1980.h"
#include "support/files.h"
#include "support/indexed_png.h"
#include "support/run_program.h"

namespace {

using astrotest::ProgramRun;
using astrotest::TempFolder;

// The wheel of the animation's 800 x 600 page.
constexpr chartdraw::WheelGeometry kPageWheel{279, 499, 299};

// Saves the 1980 chart as JSON in `folder`; its path.
std::string SavedChart(const std::string& folder) {
  const ProgramRun run =
      astrotest::RunProgram({.command = {ASTRO_NATALCHART_EXE, "--save=" + folder, "--format=json"},
                             .input = astrotest::kNatalAnswers1980,
                             .keys = "32,32,32,32"});
  EXPECT_EQ(run.status, 0) << run.err;
  return folder + "/natalchart.json";
}

struct RingCount {
  int inside = 0;        // pixels within the inner wheel
  int insideDiffer = 0;  // of them, those the two frames differ in
  int ringDiffer = 0;    // pixels between the inner wheel and the outer circle that differ
};

RingCount CompareFrames(const astrotest::IndexedImage& a, const astrotest::IndexedImage& b) {
  const chartdraw::WheelGeometry inner = chartdraw::InnerWheelGeometry(kPageWheel);
  RingCount count;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const double d = std::hypot(x - inner.cx, y - inner.cy);
      const std::size_t at = static_cast<std::size_t>(y) * a.width + x;
      const bool differ = a.pixels[at] != b.pixels[at];
      if (d < inner.radius - 2) {
        ++count.inside;
        count.insideDiffer += differ ? 1 : 0;
      } else if (d > inner.radius + 2 && d <= kPageWheel.radius) {
        count.ringDiffer += differ ? 1 : 0;
      }
    }
  }
  return count;
}

TEST(ChartanimNatal, EachKeyMovesOnlyTheRingAroundTheSavedChart) {
  const TempFolder temp("astro-anim-natal");
  const std::string chart = SavedChart(temp.Path() + "/ana");
  // A day a key: the Moon alone moves some 13 degrees on the ring.
  const ProgramRun run =
      astrotest::RunProgram({.command = {ASTRO_CHARTANIM_EXE, "--natal=" + chart},
                             .input = "1\n1\n2026\n12.00\n1440\n-26.06\n44.26\n",
                             .keys = "32,32,32",
                             .snapshots = true});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  ASSERT_GE(run.snapshots.size(), 3u);
  astrotest::IndexedImage first;
  astrotest::IndexedImage second;
  ASSERT_TRUE(astrotest::ReadSnapshot(run, 2, first));
  ASSERT_TRUE(astrotest::ReadSnapshot(run, 3, second));
  ASSERT_EQ(first.width, 800);
  const RingCount count = CompareFrames(first, second);
  EXPECT_GT(count.inside, 100000);
  EXPECT_EQ(count.insideDiffer, 0);
  EXPECT_GT(count.ringDiffer, 0);
}

TEST(ChartanimNatal, AFileThatIsNoSavedChartEndsBeforeAnyQuestion) {
  const TempFolder temp("astro-anim-natal-bad");
  const std::string notJson = temp.Path() + "/notes.json";
  ASSERT_TRUE(astrotest::WriteFileText(notJson, "[1, 2"));
  const struct {
    std::string value;
    const char* said;
  } cases[] = {
      {temp.Path() + "/missing.json", "missing.json: No such file"},
      {temp.Path(), "is not a file"},
      {notJson, "notes.json: not a JSON document"},
      {"", "cannot read"},
  };
  for (const auto& c : cases) {
    const ProgramRun run =
        astrotest::RunProgram({.command = {ASTRO_CHARTANIM_EXE, "--natal=" + c.value},
                               .input = astrotest::kAnimAnswers1980});
    EXPECT_EQ(run.status, 2) << c.said;
    EXPECT_EQ(run.out, "") << c.said;
    EXPECT_TRUE(run.err.starts_with("chartanim: --natal ")) << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

}  // namespace
