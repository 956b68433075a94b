/*
 * Checks that each DrawFrame call swaps the drawn and shown pages. A stepped model time is kept
 * unchanged, while real-time mode overwrites it from the system clock.
 */
#include "planetarium/frame.h"

#include <gtest/gtest.h>

namespace planetarium {
namespace {

TEST(DrawFrameTest, FlipsPagesAndKeepsASteppedTime) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(800, 600);
  PlanetariumState state;
  state.realTime = false;
  state.modelTime = 42.0;
  DrawFrame(dev, state);
  // After the first frame page 1 is the one shown and recorded in state.page; the second call
  // swaps the two.
  EXPECT_EQ(dev.state.activePage, 0);
  EXPECT_EQ(dev.state.visualPage, 1);
  EXPECT_EQ(state.page, 1);
  DrawFrame(dev, state);
  EXPECT_EQ(dev.state.activePage, 1);
  EXPECT_EQ(dev.state.visualPage, 0);
  EXPECT_EQ(state.page, 0);
  EXPECT_EQ(state.modelTime, 42.0);
}

TEST(DrawFrameTest, RealTimeTakesTheClock) {
  wingraph::Device dev = wingraph::MakeMemoryDevice(800, 600);
  PlanetariumState state;
  state.modelTime = -1e9;
  DrawFrame(dev, state);
  // Any clock of this century.
  EXPECT_GT(state.modelTime, 1000.0);
  EXPECT_LT(state.modelTime, 40000.0);
}

}  // namespace
}  // namespace planetarium
