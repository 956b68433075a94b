// The clock that follows a zone's legal time: universal time steps on, each frame reads the
// zone's clock, so the shown time jumps at a change as wall clocks did; and the program run
// with --tz and --place, frame by frame.
#include "chartanim/zone_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "astrocore/chart_source.h"
#include "chartanim/animated_wheel.h"
#include "chartanim/clock.h"
#include "chartplace/chart_zone.h"
#include "support/indexed_png.h"
#include "support/run_program.h"
#include "wingraph/wingraph.h"

namespace chartanim {
namespace {

astrocore::ChartInput Typed(double day, double month, double year, double time) {
  return {day, month, year, time, 0, -26.06, 44.26};
}

// The clock started as the program starts it: read in the zone at the typed time.
ZoneClock Start(const astrocore::ChartInput& typed, double step, const char* zone) {
  const chartplace::ChartZone read = chartplace::DecideZone({.zoneName = zone}, typed);
  EXPECT_EQ(read.failure, "");
  return StartZoneClock(typed, step, read.zone, read.offsetSeconds);
}

struct Shown {
  double day, month, year, time, zoneDifference;
};

std::vector<Shown> Frames(ZoneClock clock, int count) {
  std::vector<Shown> frames;
  for (int i = 0; i < count; ++i) {
    const astrocore::ChartInput in = ZoneFrameInput(clock);
    frames.push_back({in.day, in.month, in.year, in.localTime, in.zoneDifference});
    AdvanceZoneClock(clock);
  }
  return frames;
}

void ExpectFrames(const std::vector<Shown>& got, const std::vector<Shown>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_EQ(got[i].day, want[i].day);
    EXPECT_EQ(got[i].month, want[i].month);
    EXPECT_EQ(got[i].year, want[i].year);
    EXPECT_NEAR(got[i].time, want[i].time, 1e-12);
    EXPECT_EQ(got[i].zoneDifference, want[i].zoneDifference);
  }
}

TEST(ZoneClock, SpringForwardSkipsTheHourAsTheClocksDid) {
  ExpectFrames(Frames(Start(Typed(29, 3, 2020, 2.00), 30, "Europe/Bucharest"), 5),
               {{29, 3, 2020, 2.00, -2},
                {29, 3, 2020, 2.30, -2},
                {29, 3, 2020, 4.00, -3},
                {29, 3, 2020, 4.30, -3},
                {29, 3, 2020, 5.00, -3}});
}

TEST(ZoneClock, FallBackShowsTheHourTwice) {
  ExpectFrames(Frames(Start(Typed(25, 10, 2020, 2.30), 30, "Europe/Bucharest"), 6),
               {{25, 10, 2020, 2.30, -3},
                {25, 10, 2020, 3.00, -3},
                {25, 10, 2020, 3.30, -3},
                {25, 10, 2020, 3.00, -2},
                {25, 10, 2020, 3.30, -2},
                {25, 10, 2020, 4.00, -2}});
}

// Days carry on the charts' calendar: 4 October 1582 (Julian) was followed by 15 October
// (Gregorian); a negative step goes back; minutes and seconds are shown as they are.
TEST(ZoneClock, CalendarAndStepsEitherWay) {
  ExpectFrames(Frames(Start(Typed(4, 10, 1582, 23.00), 120, "UTC"), 2),
               {{4, 10, 1582, 23.00, 0}, {15, 10, 1582, 1.00, 0}});
  ExpectFrames(Frames(Start(Typed(1, 1, 2000, 0.15), -30, "UTC"), 3),
               {{1, 1, 2000, 0.15, 0}, {31, 12, 1999, 23.45, 0}, {31, 12, 1999, 23.15, 0}});
  ExpectFrames(Frames(Start(Typed(1, 1, 2000, 14.305), 0.5, "Asia/Kathmandu"), 2),
               {{1, 1, 2000, 14.305, -5.75}, {1, 1, 2000, 14.31, -5.75}});
}

TEST(ZoneClock, AStepThatCannotMoveItLeavesItWhereItIs) {
  for (const double step : {std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(), -1e300, 1e30}) {
    ZoneClock clock = Start(Typed(1, 1, 2000, 12.00), step, "Europe/Bucharest");
    const double before = clock.instant;
    AdvanceZoneClock(clock);
    EXPECT_EQ(clock.instant, before) << step;
  }
}

// A longitude far off the globe before standard time makes a mean time of any size: the
// clock and its frames stay within the calendar's range.
TEST(ZoneClock, APlaceOffTheGlobeBeforeStandardTimeStaysInRange) {
  for (const double longitude : {1e308, -1e308, 1e20}) {
    astrocore::ChartInput typed = Typed(1, 1, 1800, 12.00);
    typed.placeLongitude = longitude;
    ZoneClock clock = Start(typed, 60, "Europe/Bucharest");
    EXPECT_TRUE(std::isfinite(clock.instant)) << longitude;
    AdvanceZoneClock(clock);
    const astrocore::ChartInput frame = ZoneFrameInput(clock);
    EXPECT_TRUE(std::isfinite(frame.year) && std::isfinite(frame.localTime)) << longitude;
  }
}

// Before standard time the frames keep the place's own mean time (Bucharest at 26°06' E is
// 1:44:24 east), in the charts' arithmetic.
TEST(ZoneClock, BeforeStandardTimeThePlacesMeanTime) {
  const std::vector<Shown> frames =
      Frames(Start(Typed(1, 1, 1880, 12.00), 60, "Europe/Bucharest"), 2);
  EXPECT_NEAR(frames[0].zoneDifference, -26.1 / 15, 1e-12);
  EXPECT_NEAR(frames[0].time, 12.00, 1e-12);
  EXPECT_NEAR(frames[1].time, 13.00, 1e-12);
}

struct ZoneRun {
  astrotest::ProgramRun run;
  std::vector<std::vector<std::uint8_t>> pages;
};

ZoneRun RunChartanim(const std::vector<std::string>& options, const std::string& typed,
                     const std::string& keys) {
  std::vector<std::string> command = {ASTRO_CHARTANIM_EXE};
  command.insert(command.end(), options.begin(), options.end());
  ZoneRun z{
      astrotest::RunProgram({.command = command, .input = typed, .keys = keys, .snapshots = true}),
      {}};
  for (int n = 1; n <= static_cast<int>(z.run.snapshots.size()); ++n) {
    astrotest::IndexedImage image;
    EXPECT_TRUE(astrotest::ReadSnapshot(z.run, n, image));
    z.pages.push_back(image.pixels);
  }
  return z;
}

std::vector<std::uint8_t> Drawn(const astrocore::ChartInput& input) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(800, 600);
  DrawAnimatedWheel(dev, astrocore::ComputeChart(input));
  return dev.pages[0];
}

// The wheel of a frame drawn with a house system and a zodiac.
std::vector<std::uint8_t> Drawn(const astrocore::ChartInput& input,
                                const astrocore::ChartOptions& options) {
  const astrocore::ChartResult made =
      astrocore::ComputeChosenChart(input, astrocore::ChartSource::kMeanOrbits, options);
  EXPECT_TRUE(astrocore::IsMade(made)) << made.message;
  wingraph::Device dev = wingraph::MakeMemoryDevice(800, 600);
  DrawAnimatedWheel(dev, made.chart);
  return dev.pages[0];
}

// Run whole with --tz across the spring change: each shown wheel is the chart of its frame,
// and the first is that of --utc-offset=+2 for the same typed time.
TEST(ChartanimTz, EachWheelIsTheZonesClockAtItsMoment) {
  const std::string typed = "29\n3\n2020\n2.00\n60\n-26.06\n44.26\n";
  const ZoneRun z = RunChartanim({"--tz=Europe/Bucharest"}, typed, "32,32,32,27");
  ASSERT_EQ(z.run.status, 0) << z.run.err;
  EXPECT_EQ(z.run.err, "");
  EXPECT_TRUE(
      z.run.out.ends_with("Latitudine (S-) (GG.MM):Fus orar: Europe/Bucharest, EET, UTC+02:00\n"))
      << z.run.out;
  ASSERT_EQ(z.pages.size(), 4u);
  const ZoneClock clock = Start(Typed(29, 3, 2020, 2.00), 60, "Europe/Bucharest");
  ZoneClock frame = clock;
  for (int shown = 1; shown <= 3; ++shown) {
    SCOPED_TRACE("frame " + std::to_string(shown));
    EXPECT_TRUE(z.pages[shown] == Drawn(ZoneFrameInput(frame)));
    AdvanceZoneClock(frame);
  }
  EXPECT_EQ(ZoneFrameInput(frame).localTime, 6.00) << "2.00, 4.00, 5.00 shown; 6.00 drawn next";
  const ZoneRun fixed = RunChartanim({"--utc-offset=+2"}, typed, "32,27");
  ASSERT_EQ(fixed.pages.size(), 2u);
  EXPECT_TRUE(fixed.pages[1] == z.pages[1]);
}

// The zone's clock and the house system and zodiac asked for reach every frame together.
TEST(ChartanimTz, EveryWheelIsTheZonesClockDrawnWithTheChartOptions) {
  const std::string typed = "29\n3\n2020\n2.00\n60\n-26.06\n44.26\n";
  const ZoneRun z =
      RunChartanim({"--tz=Europe/Bucharest", "--houses=regiomontanus", "--sidereal=lahiri"}, typed,
                   "32,32,32,27");
  ASSERT_EQ(z.run.status, 0) << z.run.err;
  EXPECT_EQ(z.run.err, "");
  ASSERT_EQ(z.pages.size(), 4u);
  astrocore::ChartOptions options;
  options.houses = astrocore::HouseSystem::kRegiomontanus;
  options.sidereal = astrocore::Ayanamsa::kLahiri;
  ZoneClock frame = Start(Typed(29, 3, 2020, 2.00), 60, "Europe/Bucharest");
  for (int shown = 1; shown <= 3; ++shown) {
    SCOPED_TRACE("frame " + std::to_string(shown));
    EXPECT_TRUE(z.pages[shown] == Drawn(ZoneFrameInput(frame), options));
    EXPECT_FALSE(z.pages[shown] == Drawn(ZoneFrameInput(frame)));
    AdvanceZoneClock(frame);
  }
}

TEST(ChartanimPlace, AsksNoCoordinatesAndRefusesASkippedStart) {
  const ZoneRun placed = RunChartanim({"--place=Bucuresti"}, "1\n1\n1980\n12.00\n60\n", "32,27");
  EXPECT_EQ(placed.run.status, 0) << placed.run.err;
  EXPECT_EQ(
      placed.run.out,
      "Ziua=Luna=Anul=Ora locala (OO.MM(SS/6)):"
      "Intervalul in minute cu care ma deplasez in timp:"
      "Locul: Bucharest (Bucuresti, RO) - Latitudine:44.2594N, Longitudine:-26.0638E; cel mai "
      "populat, \x8Cnc\x85 un loc are acest nume (--find-place \x8Cl arat\x85)\n"
      "Fus orar: Europe/Bucharest, EET, UTC+02:00\n");
  EXPECT_EQ(placed.pages.size(), 2u);

  const ZoneRun skipped = RunChartanim({"--place=Bucuresti"}, "29\n3\n2020\n3.30\n60\n", "32,27");
  EXPECT_EQ(skipped.run.status, 1);
  EXPECT_EQ(skipped.run.err,
            "chartanim: 29.03.2020 03:30 never happened in Europe/Bucharest: the clocks went from "
            "03:00 to 04:00 (UTC+02:00 to UTC+03:00)\n");
  EXPECT_TRUE(skipped.pages.empty()) << "no window";
}

// Without a zone option the fixed zone stays; the note says once when the legal time at the
// first frame was another.
TEST(ChartanimDefaultZone, ANoteForTheFirstFrame) {
  const ZoneRun summer = RunChartanim({}, "1\n7\n2020\n12.00\n60\n-26.06\n44.26\n", "32,27");
  EXPECT_EQ(summer.run.status, 0);
  EXPECT_EQ(summer.run.err,
            "chartanim: on 01.07.2020 12:00 the legal time at this place was UTC+03:00 "
            "(Europe/Bucharest, EEST), not the fixed UTC+02:00; --tz=auto or --utc-offset=+3 "
            "gives the legal time\n");
  const ZoneRun winter = RunChartanim({}, "1\n1\n2020\n12.00\n60\n-26.06\n44.26\n", "32,27");
  EXPECT_EQ(winter.run.err, "");
  AnimationClock clock = StartClock(Typed(1, 7, 2020, 12.00), 60);
  ASSERT_EQ(summer.pages.size(), 2u);
  EXPECT_TRUE(summer.pages[1] == Drawn(clock.input)) << "the chart of the fixed zone";
}

// After an answer out of its range the failure's line stands alone, without the note.
TEST(ChartanimDefaultZone, NoNoteAfterARefusedAnswer) {
  const ZoneRun refused = RunChartanim({}, "1\n7\n2020\n12.00\n600000\n-26.06\n44.26\n", "32,27");
  EXPECT_EQ(refused.run.status, 1);
  EXPECT_EQ(refused.run.err,
            "chartanim: the answer to \"Intervalul in minute cu care ma deplasez in timp:\" is out "
            "of range: \"600000\" (a step is -527040 to 527040 minutes, 366 days either way)\n");
}

}  // namespace
}  // namespace chartanim
