/*
 * Plays a finger's gestures through the pointer feed, running frames so that the application sees
 * each stage. Press, MoveTo and Release end in Settle, which holds the new state for a while, and
 * Tap, Hold and Drag are made of them.
 */
#include "support/finger.h"

namespace gc {

void Finger::Press(Vec2 position) {
  Pointer::Feed::Press(position);
  Settle(true);
}

void Finger::MoveTo(Vec2 position, double seconds) {
  const Vec2 from = Pointer::Physical().position;
  const double arrival = Clock::RealTime() + seconds;
  // The time left is taken from the clock after each frame: with half of it left, mix gives the
  // midpoint. The Move after the loop then lands exactly on the target.
  for (double left = seconds; left > 0; left = arrival - Clock::RealTime()) {
    Pointer::Feed::Move(glm::mix(position, from, left / seconds));
    _test.Tick();
  }
  Pointer::Feed::Move(position);
  Settle(Pointer::Physical().isDown);
}

void Finger::Release() {
  Pointer::Feed::Release();
  Settle(false);
}

void Finger::Tap(Vec2 position) { Hold(position, 0); }

void Finger::Hold(Vec2 position, double seconds) {
  Press(position);
  _test.Run(seconds);
  Release();
}

void Finger::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

// Waits until the pointer reports the state and at least kShortestHold has passed, so even a Tap,
// which adds 0 seconds of its own, stays down that long.
void Finger::Settle(bool isDown) {
  const double until = Clock::RealTime() + Pointer::kShortestHold;
  EXPECT_TRUE(
      _test.RunUntil([&] { return Pointer::Physical().isDown == isDown && Clock::RealTime() >= until; }));
}

}  // namespace gc
