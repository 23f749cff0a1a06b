#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/lifetime.h"
#include "engine/math/geometry.h"

namespace gc {

/// The finger, or the mouse that stands for it, as it is for one whole frame.
struct PointerState {
  Vec2 position;  ///< Screen pixels; outside the screen when a drag has left it. It stays where the finger
                  ///< lifted.
  bool isDown = false;
  bool wentDown = false;  ///< In this frame, and never in the same frame as `wentUp`.
  bool wentUp = false;
};

/// The primary touch.
///
/// No press is lost, however short it is and however long a frame takes: changes queue up, and the pointer
/// stays down, or up, for at least one frame and `kShortestHold`. A press is first seen where it began, and
/// last where it ended.
namespace Pointer {

/// Real seconds. Code that polls every 0.01 s can take nearly twice that to come round, as waits end on
/// frames.
constexpr double kShortestHold = 0.025;

/// What the game sees: a press that a `PointerCover` has taken is not there.
const PointerState& State();
inline Vec2 Position() { return State().position; }
inline bool IsDown() { return State().isDown; }
inline bool WentDown() { return State().wentDown; }
inline bool WentUp() { return State().wentUp; }

/// The same whatever covers the game: for the covers, and for the canvas, which does its own blocking.
const PointerState& Physical();

/// On, as it is at first, the next finger carries a press on when the first lifts. Off, it is ignored.
void SetMultiTouchEnabled(bool enabled);

/// For the window, or a scripted finger. What is fed shows from the next frame on.
namespace Feed {

using FingerId = std::int64_t;

void Press(Vec2 position, FingerId finger = 0);
/// These two ignore a finger that is not down.
void Move(Vec2 position, FingerId finger = 0);
void Release(FingerId finger = 0);
void ReleaseAll();

}  // namespace Feed
}  // namespace Pointer

/// Something that lies over the game, such as an ad. While it lives it takes the presses that begin on it,
/// for as long as they last.
class PointerCover : public Tracked {
 public:
  /// Without an area, in screen pixels, it covers the whole screen and also takes the press under way, which
  /// the game sees as a release.
  explicit PointerCover(std::optional<Rect> area = {});

  bool Takes(const PointerState& press) const {
    return !_area || (press.wentDown && _area->Contains(press.position));
  }

 private:
  std::optional<Rect> _area;
};

}  // namespace gc
