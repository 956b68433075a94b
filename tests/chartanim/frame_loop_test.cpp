// The whole program run headless: the typed answers on standard input, the keys from a
// script, each key read saving the shown page.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "astrocore/chart.h"
#include "chartanim/animated_wheel.h"
#include "chartanim/clock.h"
#include "support/example_1980.h"
#include "support/indexed_png.h"
#include "support/run_program.h"
#include "wingraph/wingraph.h"

namespace chartanim {
namespace {

const char kDialogue[] =
    "Ziua=Luna=Anul=Ora locala (OO.MM(SS/6)):"
    "Intervalul in minute cu care ma deplasez in timp:"
    "BRAILA: Lon(E):-27.58, Lat(N):45.20\n"
    "Longitudine (E-) (GGG.MM):Latitudine (S-) (GG.MM):";

struct FrameRun {
  int status = -1;
  std::string transcript;
  std::string err;
  std::vector<std::vector<std::uint8_t>> snapshots;  // palette indices of each saved page
};

FrameRun RunChartanim(const std::string& typed, const std::string& keys) {
  const astrotest::ProgramRun run = astrotest::RunProgram(
      {.command = {ASTRO_CHARTANIM_EXE}, .input = typed, .keys = keys, .snapshots = true});
  FrameRun frames{run.status, run.out, run.err, {}};
  for (int n = 1; n <= static_cast<int>(run.snapshots.size()); ++n) {
    astrotest::IndexedImage image;
    EXPECT_TRUE(astrotest::ReadSnapshot(run, n, image));
    EXPECT_EQ(image.width, 800);
    EXPECT_EQ(image.height, 600);
    frames.snapshots.push_back(std::move(image.pixels));
  }
  return frames;
}

// The frame that the clock shows after `advances` keys, drawn in this process.
std::vector<std::uint8_t> ExpectedFrame(const AnimationClock& start, int advances) {
  AnimationClock clock = start;
  for (int i = 0; i < advances; ++i) AdvanceClock(clock);
  wingraph::Device dev = wingraph::MakeMemoryDevice(800, 600);
  DrawAnimatedWheel(dev, astrocore::ComputeChart(clock.input));
  return dev.pages[0];
}

bool AllBlack(const std::vector<std::uint8_t>& page) {
  for (std::uint8_t c : page)
    if (c != 0) return false;
  return !page.empty();
}

AnimationClock TypedClock(double typedTime, double step) {
  // As typed: the zone is not asked, the clock fixes it.
  astrocore::ChartInput typed = astrotest::kChartInput1980;
  typed.zoneDifference = 0;
  typed.localTime = typedTime;
  return StartClock(typed, step);
}

TEST(ChartanimProgram, EscAsTheFirstKeyShowsOnlyTheEmptyPage) {
  const FrameRun run = RunChartanim(astrotest::kAnimAnswers1980, "27");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.transcript, kDialogue);
  ASSERT_EQ(run.snapshots.size(), 1u);
  EXPECT_TRUE(AllBlack(run.snapshots[0]));
}

// After an answer that is not a number the console falls silent and the rest reads as 0,
// but the window still opens and the animation runs.
TEST(ChartanimProgram, AnimatesEvenAfterAnAnswerThatIsNotANumber) {
  const FrameRun run = RunChartanim("x\n1\n1980\n12.00\n60\n-26.06\n44.26\n", "32,32,27");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "chartanim: the answer to \"Ziua=\" is not a number: \"x\"\n");
  EXPECT_EQ(run.transcript, "Ziua=");
  ASSERT_EQ(run.snapshots.size(), 3u);
  EXPECT_TRUE(AllBlack(run.snapshots[0]));
  EXPECT_TRUE(run.snapshots[1] == ExpectedFrame(StartClock(astrocore::ChartInput{}, 0), 0));
}

// Each frame is drawn on the hidden page and shown at the next key; the last frame drawn,
// before Esc, is never shown. -1 stands for the empty page.
TEST(ChartanimProgram, EachFrameIsShownOneKeyAfterItIsDrawn) {
  struct Case {
    const char* what;
    double time, step;
    std::string keys;
    std::vector<int> shownAdvances;
  };
  const Case cases[] = {
      {"hour by hour", 12.00, 60, "32,32,27", {-1, 0, 1}},
      {"a two-code key advances two frames", 23.00, 1440, "0,75,27", {-1, 0, 1}},
      {"keys run out: Esc", 14.305, 30, "32,32", {-1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    char typed[160];
    std::snprintf(typed, sizeof typed, "1\n1\n1980\n%g\n%g\n-26.06\n44.26\n", c.time, c.step);
    const FrameRun run = RunChartanim(typed, c.keys);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.transcript, kDialogue);
    ASSERT_EQ(run.snapshots.size(), c.shownAdvances.size());
    const AnimationClock start = TypedClock(c.time, c.step);
    for (std::size_t i = 0; i < c.shownAdvances.size(); ++i) {
      SCOPED_TRACE("snapshot " + std::to_string(i + 1));
      const std::vector<std::uint8_t>& shown = run.snapshots[i];
      if (c.shownAdvances[i] < 0) {
        EXPECT_TRUE(AllBlack(shown));
      } else {
        EXPECT_FALSE(AllBlack(shown));
        EXPECT_TRUE(shown == ExpectedFrame(start, c.shownAdvances[i]));
      }
    }
    // Consecutive frames differ: the hour (or the day) moved on.
    EXPECT_TRUE(ExpectedFrame(start, 0) != ExpectedFrame(start, 1));
  }
}

}  // namespace
}  // namespace chartanim
