/*
 * Tests how HandleKey changes the planetarium state for each key code, and checks that PollKey
 * without a window changes nothing. Time codes step modelTime by fixed day amounts and switch
 * real-time mode off. '*' (42) and '/' (47) scale zoom by 1.1 and 0.9 and leave time and mode
 * alone. Esc asks to quit, 'r' (114) turns real-time back on, and other codes change nothing.
 */
#include "planetarium/view_keys.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace planetarium {
namespace {

struct StepCase {
  int code;
  double days;
};

TEST(HandleKeyTest, TimeStepsSwitchRealTimeOff) {
  const StepCase cases[] = {
      {72, -27.321660532407407}, {75, -1.0},     {77, 1.0},        {80, 27.321660532407407},
      {91, -365.2564},           {93, 365.2564}, {115, -1.0 / 24}, {116, 1.0 / 24},
  };
  // Codes come in pairs that move the time by the same amount in opposite directions. From 100.25
  // the sum must match exactly.
  for (const StepCase& c : cases) {
    PlanetariumState state;
    state.modelTime = 100.25;
    EXPECT_EQ(HandleKey(state, c.code), KeyOutcome::kContinue);
    EXPECT_EQ(state.modelTime, 100.25 + c.days) << c.code;
    EXPECT_FALSE(state.realTime) << c.code;
    EXPECT_EQ(state.zoom, kStartZoom) << c.code;
  }
}

TEST(HandleKeyTest, ZoomKeysKeepTheMode) {
  for (bool realTime : {true, false}) {
    PlanetariumState state;
    state.realTime = realTime;
    HandleKey(state, 42);
    EXPECT_EQ(state.zoom, kStartZoom * 1.1);
    HandleKey(state, 47);
    EXPECT_EQ(state.zoom, kStartZoom * 1.1 * 0.9);
    EXPECT_EQ(state.realTime, realTime);
    EXPECT_EQ(state.modelTime, 0.0);
  }
}

TEST(HandleKeyTest, EscQuitsAndRReturnsToTheClock) {
  PlanetariumState state;
  EXPECT_EQ(HandleKey(state, 27), KeyOutcome::kQuit);
  // Code 77 adds a day and turns real-time off, so 114 has a mode to restore.
  HandleKey(state, 77);
  ASSERT_FALSE(state.realTime);
  HandleKey(state, 114);
  EXPECT_TRUE(state.realTime);
  EXPECT_EQ(state.modelTime, 1.0);  // the next frame takes the clock
}

TEST(HandleKeyTest, OtherCodesChangeNothing) {
  for (int code : {0, 13, 32, 43, 71, 73, 82, 107, 113, 117, 255, -1}) {
    PlanetariumState state;
    state.modelTime = 5.0;
    EXPECT_EQ(HandleKey(state, code), KeyOutcome::kContinue) << code;
    EXPECT_EQ(state.modelTime, 5.0) << code;
    EXPECT_TRUE(state.realTime) << code;
    EXPECT_EQ(state.zoom, kStartZoom) << code;
  }
}

TEST(HandleKeyTest, ZoomStaysFiniteAndPositiveSoItCanBeUndone) {
  PlanetariumState state;
  // 1.1 to the power 10000 is far beyond DBL_MAX, so the zoom must stop short of infinity and
  // still shrink after one step down. In the same way, 20000 steps of 0.9 must not reach zero.
  for (int i = 0; i < 10000; ++i) HandleKey(state, 42);
  EXPECT_TRUE(std::isfinite(state.zoom));
  EXPECT_GT(state.zoom, 1e300);
  HandleKey(state, 47);
  EXPECT_LT(state.zoom, DBL_MAX * 0.95);

  for (int i = 0; i < 20000; ++i) HandleKey(state, 47);
  EXPECT_GE(state.zoom, DBL_MIN);
  const double smallest = state.zoom;
  HandleKey(state, 42);
  EXPECT_GT(state.zoom, smallest);
}

// A memory device has no window, so no key arrives and the state keeps its defaults.
TEST(PollKeyTest, NoWindowNoKey) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(800, 600);
  PlanetariumState state;
  EXPECT_EQ(PollKey(dev, state), KeyOutcome::kContinue);
  EXPECT_TRUE(state.realTime);
  EXPECT_EQ(state.zoom, kStartZoom);
}

}  // namespace
}  // namespace planetarium
