/*
 * Tests that ReadAnimationClock prints its prompts in order on an in-memory console and fills the
 * clock from the typed answers. Ask feeds the typed text to a MemoryConsole, reads the clock from
 * it and then keeps what was printed, so each test checks both the transcript and the fields.
 */
#include "chartanim/dialogue.h"

#include <gtest/gtest.h>

#include <string>

#include "support/memory_console.h"

namespace chartanim {
namespace {

struct Transcript {
  AnimationClock clock;
  std::string output;
};

Transcript Ask(const std::string& typed) {
  astrotest::MemoryConsole mc(typed);
  Transcript t;
  t.clock = ReadAnimationClock(mc.con);
  t.output = mc.Output();
  return t;
}

TEST(ReadAnimationClock, AsksTheEightStepsInOrder) {
  const Transcript t = Ask("5\n11\n1975\n14.305\n30\n-26.06\n44.26\n");
  EXPECT_EQ(t.output,
            "Ziua=Luna=Anul=Ora locala (OO.MM(SS/6)):"
            "Intervalul in minute cu care ma deplasez in timp:"
            "BRAILA: Lon(E):-27.58, Lat(N):45.20\n"
            "Longitudine (E-) (GGG.MM):Latitudine (S-) (GG.MM):");
  const astrocore::ChartInput& in = t.clock.input;
  EXPECT_EQ(in.day, 5);
  EXPECT_EQ(in.month, 11);
  EXPECT_EQ(in.year, 1975);
  EXPECT_EQ(in.localTime, 14);
  // The ".305" of the typed 14.305 is kept apart from the hour, which goes to localTime as 14, and
  // yields 30.5 here.
  EXPECT_NEAR(t.clock.minutes, 30.5, 1e-9);
  EXPECT_EQ(t.clock.stepMinutes, 30);
  EXPECT_EQ(in.placeLongitude, -26.06);
  EXPECT_EQ(in.placeLatitude, 44.26);
  // The zone is never asked; both tests get -2 whatever was typed.
  EXPECT_EQ(in.zoneDifference, -2);
}

TEST(ReadAnimationClock, AnAnswerThatIsNotANumberSilencesTheRest) {
  const Transcript t = Ask("5\n11x\n1975\n14.305\n30\n-26.06\n44.26\n");
  // The example line is suppressed like every later prompt.
  EXPECT_EQ(t.output, "Ziua=Luna=");
  const astrocore::ChartInput& in = t.clock.input;
  EXPECT_EQ(in.day, 5);
  // The answer "11x" reads as 0, and so does every answer after it.
  EXPECT_EQ(in.month, 0);
  EXPECT_EQ(in.year, 0);
  EXPECT_EQ(in.localTime, 0);
  EXPECT_EQ(t.clock.minutes, 0);
  EXPECT_EQ(t.clock.stepMinutes, 0);
  EXPECT_EQ(in.placeLongitude, 0);
  EXPECT_EQ(in.placeLatitude, 0);
  EXPECT_EQ(in.zoneDifference, -2);
}

}  // namespace
}  // namespace chartanim
