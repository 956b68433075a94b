// Runs the biorhythm program headless with piped input and scripted keys, then reads the
// screens it wrote back from PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "biorhythm/cycles.h"
#include "support/pixel_box.h"
#include "support/run_program.h"
#include "wingraph/palette.h"
#include "wingraph/wingraph.h"

namespace biorhythm {
namespace {

using astrotest::LitPixels;
using astrotest::ProgramRun;

ProgramRun RunBiorhythm(const std::string& input, const std::string& keys) {
  return astrotest::RunProgram(
      {.command = {ASTRO_BIORHYTHM_EXE}, .input = input, .keys = keys, .snapshots = true});
}

int Count(const wingraph::Device& screen, int x1, int y1, int x2, int y2, int colour) {
  return LitPixels(screen, x1, y1, x2, y2, colour).count;
}

constexpr int kZeroY = 229;
int GridX(int i) {
  return 40 + 28 * i;
}

struct ScreenCase {
  int number;
  std::int64_t daysLived;
  int sundayColumn;
};

// Keys 0,75,27: the first screen is written at the first two reads, the screen after the
// left arrow (2 January 2024) at the third.
TEST(BiorhythmProgram, DrawsTheChartAndStepsWithTheLeftArrow) {
  const ProgramRun run = RunBiorhythm("Ana\n1980\n3\n15\n2024\n1\n1\n", "0,75,27");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Cum te cheama:DATA NASTERII:\nAnul=Luna=Ziua=DATA CURENTA:\nAnul=Luna=Ziua=");
  EXPECT_EQ(run.snapshots.size(), 3u);

  const ScreenCase screens[] = {{1, 15997, 5}, {3, 15998, 4}};
  for (const ScreenCase& sc : screens) {
    SCOPED_TRACE("screen " + std::to_string(sc.number));
    const wingraph::Device screen = astrotest::SnapshotDevice(run, sc.number);
    ASSERT_EQ(screen.width, 640);
    ASSERT_EQ(screen.height, 480);

    // Zero line across the frame; one pixel above it only the grid lines and curves.
    EXPECT_GT(Count(screen, 40, kZeroY, 600, kZeroY, wingraph::kGrey), 450);
    EXPECT_LT(Count(screen, 40, kZeroY - 2, 600, kZeroY - 2, wingraph::kGrey), 60);
    // Label band base line and the heading below it.
    EXPECT_GT(Count(screen, 40, 429, 600, 429, wingraph::kGrey), 500);
    EXPECT_GT(Count(screen, 0, 443, 639, 459, wingraph::kLightMagenta), 50);

    // The Media curve passes through its samples wherever no other series is near.
    const SampleTable s = CycleSamples(sc.daysLived);
    int checked = 0;
    for (int i = 0; i < kSampleCount; ++i) {
      const auto at = static_cast<std::size_t>(i);
      bool clear = true;
      for (int c = 0; c < kMeanSeries; ++c) {
        const auto& series = s[static_cast<std::size_t>(c)];
        for (int j = std::max(0, i - 1); j <= std::min(kSampleCount - 1, i + 1); ++j) {
          clear = clear && std::abs(series[static_cast<std::size_t>(j)] - s[kMeanSeries][at]) > 8;
        }
      }
      if (!clear) continue;
      ++checked;
      const int y = kZeroY - s[kMeanSeries][at];
      EXPECT_EQ(wingraph::GetPixel(screen, GridX(i), y), wingraph::kWhite) << "Media sample " << i;
    }
    EXPECT_GE(checked, 4);

    // The Sunday column's labels are light red, its neighbours' white.
    for (int column = sc.sundayColumn - 1; column <= sc.sundayColumn + 1; ++column) {
      const int x1 = GridX(column) + 1;
      const int x2 = GridX(column + 1) - 1;
      const int red = Count(screen, x1, 381, x2, 426, wingraph::kLightRed);
      const int white = Count(screen, x1, 381, x2, 426, wingraph::kWhite);
      if (column == sc.sundayColumn) {
        EXPECT_GT(red, 20) << "column " << column;
        EXPECT_EQ(white, 0) << "column " << column;
      } else {
        EXPECT_EQ(red, 0) << "column " << column;
        EXPECT_GT(white, 20) << "column " << column;
      }
    }

    // Legend and verdict boxes in the series colours.
    EXPECT_EQ(wingraph::GetPixel(screen, 45, 70), wingraph::kLightRed);
    EXPECT_EQ(wingraph::GetPixel(screen, 110, 70), wingraph::kLightBlue);
    EXPECT_EQ(wingraph::GetPixel(screen, 30, 3), wingraph::kLightRed);
    EXPECT_EQ(wingraph::GetPixel(screen, 30, 23), wingraph::kLightGreen);
  }

  // The frame corners, clear of the curves on the second screen.
  const wingraph::Device screen = astrotest::SnapshotDevice(run, 3);
  ASSERT_EQ(screen.width, 640);
  for (const auto& [x, y] :
       {std::pair{40, 379}, std::pair{600, 79}, std::pair{40, 79}, std::pair{600, 379}}) {
    EXPECT_EQ(wingraph::GetPixel(screen, x, y), wingraph::kGrey) << x << "," << y;
  }
}

// A name piped as UTF-8 is drawn as the same name typed on a UTF-8 terminal, whose letters
// become the set's bytes (ș and ț their plain letters), and as those bytes piped.
TEST(BiorhythmProgram, DrawsAUtf8NameFromAPipeAsTyped) {
  const std::string dates = "1980\n3\n15\n2024\n1\n1\n";
  const ProgramRun utf8 = RunBiorhythm("\xC8\x98tefan \xC8\x9A\xC4\x83ranu\n" + dates, "27");
  const ProgramRun bytes = RunBiorhythm("Stefan T\x85ranu\n" + dates, "27");
  const ProgramRun other = RunBiorhythm("Stefan Taranu\n" + dates, "27");
  ASSERT_EQ(utf8.status, 0);
  ASSERT_EQ(bytes.status, 0);
  astrotest::IndexedImage utf8Screen;
  astrotest::IndexedImage bytesScreen;
  astrotest::IndexedImage otherScreen;
  ASSERT_TRUE(astrotest::ReadSnapshot(utf8, 1, utf8Screen));
  ASSERT_TRUE(astrotest::ReadSnapshot(bytes, 1, bytesScreen));
  ASSERT_TRUE(astrotest::ReadSnapshot(other, 1, otherScreen));
  EXPECT_TRUE(utf8Screen.pixels == bytesScreen.pixels);
  EXPECT_FALSE(utf8Screen.pixels == otherScreen.pixels) << "the a with breve is drawn as such";
}

// A megabyte name of bytes above 0x7F, then the end of input: the dates become 1 January
// of year 0, the right arrow holds at that first day, other keys do nothing, Esc ends.
TEST(BiorhythmProgram, SurvivesAHugeNameAndTheEndOfInput) {
  const ProgramRun run =
      RunBiorhythm(std::string(std::size_t{1} << 20, '\xfe') + "\n", "0,77,0,80,65,27");
  // The window still shows the chart; the answers that never came make the run fail.
  ASSERT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "biorhythm: the input ended at the question \"Anul=\"\n");
  EXPECT_EQ(run.snapshots.size(), 6u);
  const wingraph::Device screen = astrotest::SnapshotDevice(run, 6);
  ASSERT_EQ(screen.width, 640);
  EXPECT_GT(Count(screen, 0, 443, 639, 459, wingraph::kLightMagenta), 50);
}

}  // namespace
}  // namespace biorhythm
