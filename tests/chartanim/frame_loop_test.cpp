// The whole program run headless: the typed answers on standard input, the keys from a
// script, each key read saving the shown page.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "astrocore/chart.h"
#include "astrocore/chart_source.h"
#include "astrocore/precise_chart.h"
#include "chartanim/animated_wheel.h"
#include "chartanim/clock.h"
#include "support/caption_mask.h"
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
  std::vector<astrotest::IndexedImage> images;       // the same, with their sizes
};

FrameRun RunChartanim(const std::string& typed, const std::string& keys,
                      const std::vector<std::string>& options = {}) {
  std::vector<std::string> command = {ASTRO_CHARTANIM_EXE};
  command.insert(command.end(), options.begin(), options.end());
  const astrotest::ProgramRun run =
      astrotest::RunProgram({.command = command, .input = typed, .keys = keys, .snapshots = true});
  FrameRun frames{run.status, run.out, run.err, {}, {}};
  for (int n = 1; n <= static_cast<int>(run.snapshots.size()); ++n) {
    astrotest::IndexedImage image;
    EXPECT_TRUE(astrotest::ReadSnapshot(run, n, image));
    EXPECT_EQ(image.width, 800);
    EXPECT_EQ(image.height, 600);
    frames.snapshots.push_back(image.pixels);
    frames.images.push_back(std::move(image));
  }
  return frames;
}

AnimationClock Advanced(const AnimationClock& start, int advances) {
  AnimationClock clock = start;
  for (int i = 0; i < advances; ++i) AdvanceClock(clock);
  return clock;
}

// The frame that the clock shows after `advances` keys, drawn in this process from the
// mean orbits or from the ephemeris library.
std::vector<std::uint8_t> ExpectedFrame(
    const AnimationClock& start, int advances,
    astrocore::ChartSource source = astrocore::ChartSource::kMeanOrbits) {
  const AnimationClock clock = Advanced(start, advances);
  wingraph::Device dev = wingraph::MakeMemoryDevice(800, 600);
  if (source == astrocore::ChartSource::kEphemeris) {
    const astrocore::ChartResult result = astrocore::ComputePreciseChart(clock.input);
    EXPECT_TRUE(astrocore::IsMade(result)) << result.message;
    DrawAnimatedWheel(dev, result.chart);
  } else {
    DrawAnimatedWheel(dev, astrocore::ComputeChart(clock.input));
  }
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

std::string Typed(int day, int month, int year, const char* time, const char* step) {
  char typed[160];
  std::snprintf(typed, sizeof typed, "%d\n%d\n%d\n%s\n%s\n-26.06\n44.26\n", day, month, year, time,
                step);
  return typed;
}

// The clock of those answers, before any --utc-offset.
AnimationClock ClockFor(int day, int month, int year, const char* time, const char* step) {
  return StartClock({static_cast<double>(day), static_cast<double>(month),
                     static_cast<double>(year), std::stod(time), 0, -26.06, 44.26},
                    std::stod(step));
}

// The clock runs in local time: another zone and a local time as much later give the same
// universal time, so the same wheels frame by frame (the date roll-over at local midnight
// included), and only the caption's date and time differ. +2 is the fixed zone itself.
TEST(ChartanimUtcOffset, ZoneAndLocalTimeTogetherGiveTheSameWheels) {
  const struct {
    const char* what;
    std::string offset;
    const char* time;
    const char* plainTime;
    bool sameCaptions;
  } cases[] = {
      {"+2 is the fixed zone", "--utc-offset=+2", "14.00", "14.00", true},
      {"summer time, an hour later", "--utc-offset=+3", "15.00", "14.00", false},
      {"across local midnight", "--utc-offset=+3", "23.30", "22.30", false},
      {"west of Greenwich", "--utc-offset=-5", "7.00", "14.00", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string keys = "32,32,32,27";
    const FrameRun zoned = RunChartanim(Typed(15, 7, 1990, c.time, "60"), keys, {c.offset});
    const FrameRun plain = RunChartanim(Typed(15, 7, 1990, c.plainTime, "60"), keys);
    EXPECT_EQ(zoned.status, 0);
    EXPECT_EQ(zoned.err, "");
    EXPECT_EQ(zoned.transcript, plain.transcript);
    ASSERT_EQ(zoned.snapshots.size(), 4u);
    ASSERT_EQ(plain.snapshots.size(), 4u);
    if (c.sameCaptions) {
      EXPECT_TRUE(zoned.snapshots == plain.snapshots);
      continue;
    }
    std::vector<astrocore::ChartInput> captions;
    for (int n = 0; n < 4; ++n) {
      captions.push_back(Advanced(ClockFor(15, 7, 1990, c.time, "60"), n).input);
      captions.push_back(Advanced(ClockFor(15, 7, 1990, c.plainTime, "60"), n).input);
    }
    const astrotest::PixelBox box = astrotest::CaptionBox(800, 600, captions, 2, 390);
    for (std::size_t i = 1; i < 4; ++i) {
      SCOPED_TRACE("snapshot " + std::to_string(i + 1));
      const astrotest::Differences d =
          astrotest::CompareAround(zoned.images[i], plain.images[i], box);
      EXPECT_EQ(d.outside, 0);
      EXPECT_GT(d.inside, 0);
    }
  }
}

TEST(ChartanimPrecise, EveryFrameIsThePreciseChart) {
  const FrameRun run =
      RunChartanim(Typed(19, 11, 1985, "14.00", "1440"), "32,32,27", {"--precise"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.transcript, kDialogue);
  ASSERT_EQ(run.snapshots.size(), 3u);
  EXPECT_TRUE(AllBlack(run.snapshots[0]));
  const AnimationClock typed = ClockFor(19, 11, 1985, "14.00", "1440");
  for (int advances = 0; advances < 2; ++advances) {
    SCOPED_TRACE("frame " + std::to_string(advances));
    const std::vector<std::uint8_t>& shown = run.snapshots[advances + 1];
    EXPECT_TRUE(shown == ExpectedFrame(typed, advances, astrocore::ChartSource::kEphemeris));
    EXPECT_FALSE(shown == ExpectedFrame(typed, advances, astrocore::ChartSource::kMeanOrbits));
  }
}

// Beyond the library's range there is no chart: a typed date ends the run before the window
// opens, a clock stepping out of the range closes the window at that frame. Both write one
// line on standard error and end with status 1. The last instant, 3001 January 1 at 0:00
// universal time, is still inside.
TEST(ChartanimPrecise, FrameBeyondTheEphemerisEndsTheRunWithStatusOne) {
  const struct {
    const char* what;
    std::string typed;
    std::size_t shown;  // snapshots taken before the run ended
    int plainStatus;    // without --precise: 1 when the typed year is outside the dialogue's
  } cases[] = {
      {"typed date", Typed(1, 1, 40000, "12.00", "60"), 0, 1},
      {"typed date before", Typed(1, 1, -4000, "12.00", "60"), 0, 1},
      {"third frame", Typed(31, 12, 3000, "20.00", "360"), 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FrameRun run = RunChartanim(c.typed, "32,32,32,32,32", {"--precise"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.transcript, kDialogue);
    EXPECT_TRUE(run.err.starts_with("chartanim: date outside the ephemeris range")) << run.err;
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
    EXPECT_EQ(run.snapshots.size(), c.shown);
    // Without --precise the same dates animate to the end of the keys; a year the dialogue
    // does not ask for fails the run at its end.
    const FrameRun plain = RunChartanim(c.typed, "32,32,32,32,32");
    EXPECT_EQ(plain.status, c.plainStatus);
    EXPECT_EQ(plain.snapshots.size(), 6u);
  }
}

// Every frame is the chart drawn with the house system and zodiac asked for; at a place
// where the system has no answer the note comes once, not with every frame.
TEST(ChartanimHouseAndZodiac, EveryFrameIsTheChartOfTheOptionsAndTheNoteComesOnce) {
  const std::string typed = "1\n1\n1980\n12.00\n1440\n-26.06\n70.00\n";
  // The fixed zone given, so the atlas's note on the legal time there stays out.
  const FrameRun run =
      RunChartanim(typed, "32,32,32,27", {"--houses=koch", "--sidereal=lahiri", "--utc-offset=+2"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "chartanim: note: Koch houses have no answer at latitude 70.00 degrees north; the "
            "chart uses Porphyry houses\n");
  ASSERT_EQ(run.snapshots.size(), 4u);
  astrocore::ChartOptions options;
  options.houses = astrocore::HouseSystem::kKoch;
  options.sidereal = astrocore::Ayanamsa::kLahiri;
  const AnimationClock start = StartClock({1, 1, 1980, 12.00, 0, -26.06, 70.00}, 1440);
  for (int advances = 0; advances < 3; ++advances) {
    SCOPED_TRACE("frame " + std::to_string(advances));
    const AnimationClock clock = Advanced(start, advances);
    const astrocore::ChartResult result =
        astrocore::ComputeChosenChart(clock.input, astrocore::ChartSource::kMeanOrbits, options);
    ASSERT_TRUE(astrocore::IsMade(result));
    wingraph::Device dev = wingraph::MakeMemoryDevice(800, 600);
    DrawAnimatedWheel(dev, result.chart);
    EXPECT_TRUE(run.snapshots[advances + 1] == dev.pages[0]);
    EXPECT_FALSE(run.snapshots[advances + 1] == ExpectedFrame(start, advances));
  }
}

}  // namespace
}  // namespace chartanim
