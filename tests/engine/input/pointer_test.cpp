/*
 * Feeds raw touches and keys and checks what polling code sees of them from frame to frame. Poll
 * runs as a routine and writes each change to seen; of the position it records x alone, so the
 * tests use x to tell presses apart.
 */
#include "engine/input/keyboard.h"
#include "support/finger.h"

namespace gc {
namespace {

using testing::ElementsAre;

class PointerTest : public EngineTest {
 protected:
  /// Notes each change that a poll every 0.01 s sees, and where.
  Routine Poll() {
    for (std::string last = "up 0";;) {
      const std::string now = fmt::format("{} {}", Pointer::IsDown() ? "down" : "up", Pointer::Position().x);
      if (now != last) seen.push_back(now);
      last = now;
      co_await Seconds(0.01f);
    }
  }

  std::vector<std::string> seen;
  Finger finger{*this};
};

TEST_F(PointerTest, TwoClicksWithinOneFrameAreBothPolledAtAnyFrameRate) {
  for (const double rate : {5, 30, 60, 99, 101, 120, 240, 1000}) {
    for (int phase = 0; phase < 4; ++phase) {
      Relaunch();
      seen.clear();
      SetFrameRate(rate);
      Routines::Start(Poll());
      Tick(phase);
      // Both clicks arrive between two ticks. At 5 frames per second a frame holds 20 polls, at
      // 1000 a poll comes once in 10 frames, and the four changes must show either way.
      for (const float x : {10, 20}) {
        Pointer::Feed::Press({x, 0});
        Pointer::Feed::Release();
      }
      Run(1.2);
      EXPECT_THAT(seen, ElementsAre("down 10", "up 10", "down 20", "up 20")) << rate << " fps";
    }
  }
}

TEST_F(PointerTest, ASwipeWithinOneFrameIsSeenDownAtBothEnds) {
  Routines::Start(Poll());
  Pointer::Feed::Press({10, 0});
  Pointer::Feed::Move({50, 0});
  Pointer::Feed::Move({-90, 0});
  Pointer::Feed::Release();
  Pointer::Feed::Move({7, 0});
  Run(0.2);
  // The 50 in between is dropped, and the move after the release leaves the position alone.
  EXPECT_THAT(seen, ElementsAre("down 10", "down -90", "up -90"));
}

TEST_F(PointerTest, ASecondFingerCountsOnlyWithMultiTouch) {
  for (const bool multiTouch : {false, true}) {
    Pointer::SetMultiTouchEnabled(multiTouch);
    Pointer::Feed::Press({10, 0}, 1);
    Pointer::Feed::Press({20, 0}, 2);
    Pointer::Feed::Move({30, 0}, 2);
    Run(0.1);
    EXPECT_EQ(Pointer::Position().x, 10);

    Pointer::Feed::Release(1);
    Run(0.1);
    // With multi-touch the second finger takes over at 30 when the first lifts; without it the
    // pointer goes up and stays at 10.
    EXPECT_EQ(Pointer::IsDown(), multiTouch);
    EXPECT_EQ(Pointer::Position().x, multiTouch ? 30 : 10);
  }
}

TEST_F(PointerTest, ACoverKeepsTheWholeOfThePressesThatItTakes) {
  Routines::Start(Poll());
  const PointerCover banner(Rect{{0, 0}, {1080, 150}});
  finger.Drag({1, 100}, {1, 900});
  finger.Drag({2, 900}, {2, 100});
  // What counts is where a press begins: 1 starts on the banner and stays hidden after leaving it,
  // 2 starts off the banner and is seen to its end.
  EXPECT_THAT(seen, ElementsAre("down 2", "up 2"));

  seen.clear();
  finger.Press({3, 900});
  {
    const PointerCover video;
    finger.MoveTo({3, 1000});
    finger.Release();
    finger.Press({4, 900});
    EXPECT_TRUE(Pointer::Physical().isDown);
  }
  // Press 4 began under the cover and is still held; it stays hidden although the cover is gone.
  Run(0.1);
  finger.Release();
  finger.Tap({5, 900});
  EXPECT_THAT(seen, ElementsAre("down 3", "up 3", "down 5", "up 5"));
}

TEST_F(PointerTest, TypingShowsForOneFrame) {
  Keyboard::Feed::Press(Key::A);
  Keyboard::Feed::Type("a");
  Keyboard::Feed::Release(Key::A);
  EXPECT_FALSE(Keyboard::WentUp(Key::A));
  Tick();
  EXPECT_TRUE(Keyboard::WentDown(Key::A) && Keyboard::WentUp(Key::A));
  EXPECT_EQ(Keyboard::TypedText(), "a");
  Tick();
  EXPECT_FALSE(Keyboard::WentUp(Key::A));
}

}  // namespace
}  // namespace gc
