#pragma once

#include "engine/input/pointer.h"
#include "support/engine_test.h"

namespace gc {

/// A player's finger on the screen of a test. Positions are screen pixels, and each call runs frames until
/// the game has seen what it did.
class Finger {
 public:
  explicit Finger(EngineTest& test) : _test(test) {}

  void Press(Vec2 position);
  /// In a straight line, at an even speed.
  void MoveTo(Vec2 position, double seconds = 0.2);
  void Release();

  void Tap(Vec2 position);
  void Hold(Vec2 position, double seconds);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.2);

 private:
  /// Runs frames until the pointer has been down, or up, for long enough that polling code has seen it.
  void Settle(bool isDown);

  EngineTest& _test;
};

}  // namespace gc
