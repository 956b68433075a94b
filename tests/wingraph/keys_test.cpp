// The key queue and what each key puts into it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "wingraph/driver.h"

namespace {

using namespace wingraph;

// TryPop returns false on an empty queue instead of waiting, so Drain stops there, whereas Pop
// blocks.
std::vector<int> Drain(KeyQueue& queue) {
  std::vector<int> codes;
  int code = 0;
  while (queue.TryPop(code)) codes.push_back(code);
  return codes;
}

// A key, whether Ctrl was held, and the exact codes the key must queue, in order.
struct KeyCase {
  Key key;
  bool ctrl;
  std::vector<int> codes;
};

class KeyCodes : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodes, QueueTheirCodes) {
  KeyQueue queue;
  QueueKeyDown(queue, GetParam().key, GetParam().ctrl);
  EXPECT_EQ(Drain(queue), GetParam().codes);
}

// Escape, Enter, Backspace and Tab queue one code each, the other named keys queue a zero followed
// by a second code, Ctrl changes that second code for Left and Right but not for Up, and kOther
// queues nothing.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, KeyCodes,
    ::testing::Values(KeyCase{Key::kEscape, false, {27}}, KeyCase{Key::kEnter, false, {13}},
                      KeyCase{Key::kBackspace, false, {8}}, KeyCase{Key::kTab, false, {9}},
                      KeyCase{Key::kUp, false, {0, 72}}, KeyCase{Key::kLeft, false, {0, 75}},
                      KeyCase{Key::kRight, false, {0, 77}}, KeyCase{Key::kDown, false, {0, 80}},
                      KeyCase{Key::kLeft, true, {0, 115}}, KeyCase{Key::kRight, true, {0, 116}},
                      KeyCase{Key::kUp, true, {0, 72}}, KeyCase{Key::kHome, false, {0, 71}},
                      KeyCase{Key::kEnd, false, {0, 79}}, KeyCase{Key::kPageUp, false, {0, 73}},
                      KeyCase{Key::kPageDown, false, {0, 81}},
                      KeyCase{Key::kInsert, false, {0, 82}}, KeyCase{Key::kDelete, false, {0, 83}},
                      KeyCase{Key::kF1, false, {0, 59}}, KeyCase{Key::kF5, false, {0, 63}},
                      KeyCase{Key::kF10, false, {0, 68}}, KeyCase{Key::kOther, false, {}}));

TEST(KeyQueue, TypedTextArrivesAsCodePage437Bytes) {
  KeyQueue queue;
  // Plain ASCII characters pass through as their own bytes.
  QueueTypedText(queue, "aZ 1+");
  // Each of these four two-byte characters arrives as one byte.
  QueueTypedText(queue, "\xC4\x83\xC3\xA2\xC3\xAE\xC2\xB0");  // ă â î °
  QueueTypedText(queue, "\xE2\x82\xAC\xC5\x91");              // € and ő have no byte: dropped
  QueueTypedText(queue, "\t\x7F\xFF");                        // control and broken bytes too
  // Nine codes in all: five from the first call and four from the second, while the last two calls
  // add none.
  EXPECT_EQ(Drain(queue), (std::vector<int>{'a', 'Z', ' ', '1', '+', 0x85, 0x83, 0x8C, 0xF8}));
}

// The window agrees with the console: a Romanian letter the set lacks queues its plain
// letter, not nothing.
TEST(KeyQueue, RomanianLettersWithoutAByteArriveAsPlainLetters) {
  KeyQueue queue;
  QueueTypedText(queue,
                 "\xC8\x98\xC8\x9A\xC4\x82\xC3\x82\xC3\x8E"  // Ș Ț Ă Â Î
                 "\xC8\x99\xC8\x9B\xC5\x9F\xC5\xA3"          // ș ț ş ţ
                 "\xC5\x9E\xC5\xA2\xC3\xA0");                // Ş Ţ à
  // Twelve characters give twelve letters with their case kept, and the forms with a comma below
  // and with a cedilla both give S and T.
  const std::string expected = "STAAIststSTa";
  EXPECT_EQ(Drain(queue), std::vector<int>(expected.begin(), expected.end()));
}

TEST(KeyQueue, CloseBoxQueuesZeroAnd107) {
  KeyQueue queue;
  QueueCloseBox(queue);
  EXPECT_EQ(Drain(queue), (std::vector<int>{0, 107}));
}

TEST(KeyQueue, HoldsThirtyTwoCodesAndDropsTheRest) {
  KeyQueue queue;
  // Push answers true for the first kKeyQueueCapacity codes and false after that, and the drained
  // list shows that later codes are dropped rather than pushing out the oldest.
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(queue.Push(i), i <= kKeyQueueCapacity);
  std::vector<int> expected;
  for (int i = 1; i <= kKeyQueueCapacity; ++i) expected.push_back(i);
  EXPECT_EQ(Drain(queue), expected);
  EXPECT_TRUE(queue.Empty());
  // The ring wraps around cleanly after being drained.
  for (int i = 0; i < 5; ++i) queue.Push(100 + i);
  // Pop returns the oldest code first.
  EXPECT_EQ(queue.Pop(), 100);
  EXPECT_EQ(Drain(queue), (std::vector<int>{101, 102, 103, 104}));
}

TEST(KeyQueue, SpecialKeyIsQueuedWholeOrNotAtAll) {
  KeyQueue queue;
  // This leaves exactly one free place.
  for (int i = 0; i < kKeyQueueCapacity - 1; ++i) queue.Push('x');
  QueueKeyDown(queue, Key::kLeft, false);  // one place left: neither code goes in
  // The close box needs two codes as well, so it is refused too.
  QueueCloseBox(queue);
  QueueKeyDown(queue, Key::kEnter, false);  // a single code still fits
  const auto codes = Drain(queue);
  ASSERT_EQ(codes.size(), static_cast<size_t>(kKeyQueueCapacity));
  EXPECT_EQ(codes.back(), 13);
  // Enter took the last place, and the absence of any zero shows that no half of a two-code key
  // was queued.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 0);
}

TEST(KeyQueue, PopWaitsForAnotherThreadAndShutWakesIt) {
  KeyQueue queue;
  std::thread window([&queue] {
    // The delay makes it likely that Pop is already waiting when the key arrives, and both of Up's
    // codes reach it in order.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    QueueKeyDown(queue, Key::kUp, false);
  });
  EXPECT_EQ(queue.Pop(), 0);
  EXPECT_EQ(queue.Pop(), 72);
  window.join();
  std::thread closer([&queue] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    queue.Shut();
  });
  // Shut wakes the waiting Pop, which then returns 0.
  EXPECT_EQ(queue.Pop(), 0);
  closer.join();
}

}  // namespace
