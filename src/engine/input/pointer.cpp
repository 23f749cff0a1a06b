/*
 * Turns finger reports into two pointer states per frame, the physical one and the one the game
 * sees. Feeding updates the list of fingers and queues a report when the primary touch has
 * changed. In the input phase the device first takes reports from the queue into `physical`, then
 * filters that through the living covers into `seenByGame`; the second step relies on the flags
 * that the first has just set.
 */
#include "engine/input/pointer.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/core/ref.h"

namespace gc {
namespace {

using Pointer::Feed::FingerId;

/// Turns the fingers' reports, which come at any time, into one state for each frame.
class PointerDevice : public Tracked {
 public:
  PointerDevice() { Frame::On(FramePhase::Input).Add(this, &PointerDevice::BeginFrame); }

  void Press(Vec2 position, FingerId id) {
    // A finger ignored here is not in the list, so its later moves and release do nothing either.
    if (Find(id) != _fingers.end() || (!_fingers.empty() && !isMultiTouchEnabled)) return;
    _fingers.push_back({id, position});
    ReportPrimary();
  }

  void Move(Vec2 position, FingerId id) {
    const auto finger = Find(id);
    if (finger == _fingers.end()) return;
    finger->position = position;
    ReportPrimary();
  }

  void Release(FingerId id) {
    const auto finger = Find(id);
    if (finger == _fingers.end()) return;
    _fingers.erase(finger);
    ReportPrimary();
  }

  void ReleaseAll() {
    _fingers.clear();
    ReportPrimary();
  }

  void Cover(PointerCover& cover) {
    // Drops the handles of covers that are gone, so the list does not pile up.
    std::erase(_covers, nullptr);
    _covers.emplace_back(cover);
  }

  PointerState physical;
  PointerState seenByGame;
  bool isMultiTouchEnabled = true;

 private:
  struct Touch {
    FingerId id;
    Vec2 position;
  };

  struct Report {
    bool operator==(const Report&) const = default;

    Vec2 position;
    bool isDown = false;
  };

  std::vector<Touch>::iterator Find(FingerId id) { return std::ranges::find(_fingers, id, &Touch::id); }

  void ReportPrimary() {
    // When the first finger lifts and another is down, that one becomes the primary, which reads
    // as a move and not as a release. With none left, the last position stays.
    const Report report =
        _fingers.empty() ? Report{_latest.position, false} : Report{_fingers[0].position, true};
    // Moves of the other fingers leave the primary's report as it was, and so queue nothing.
    if (report != _latest) _queue.push_back(report);
    _latest = report;
  }

  void BeginFrame() {
    TakeReports();
    ShowToGame();
  }

  /// A frame takes either a run of moves or one change of the button.
  void TakeReports() {
    physical.wentDown = physical.wentUp = false;

    bool hasMoved = false;
    // A run of moves collapses into its last position and stops at the first change of the button.
    for (; !_queue.empty() && _queue.front().isDown == physical.isDown; _queue.pop_front()) {
      physical.position = _queue.front().position;
      hasMoved = true;
    }
    // After a move the change waits a frame, so that the last position is seen before it. With
    // frames every 0.016 s, a queued press, move and release are taken at 0, 0.016 and 0.032 s,
    // the last being past the hold of 0.025 s.
    if (_queue.empty() || hasMoved || Clock::RealTime() < _heldUntil) return;

    const auto [position, isDown] = _queue.front();
    _queue.pop_front();
    physical = {.position = position, .isDown = isDown, .wentDown = isDown, .wentUp = !isDown};
    _heldUntil = Clock::RealTime() + Pointer::kShortestHold;
  }

  void ShowToGame() {
    const bool wasDown = seenByGame.isDown;
    const bool isTaken =
        std::ranges::any_of(_covers, [&](auto cover) { return cover && cover->Takes(physical); });
    // A press must be seen from its start: once a cover has taken it, `wasDown` is false and
    // `wentDown` has passed, so it stays hidden until the next press, even if the cover goes away.
    const bool isDown = physical.isDown && (wasDown || physical.wentDown) && !isTaken;
    seenByGame = {.position = isDown ? physical.position : seenByGame.position,
                  .isDown = isDown,
                  .wentDown = isDown && !wasDown,
                  .wentUp = wasDown && !isDown};
  }

  std::vector<Touch> _fingers;  ///< Those that are down, the primary one first.
  Report _latest;
  std::deque<Report> _queue;
  double _heldUntil = 0;
  std::vector<Ref<PointerCover>> _covers;
};

Global<PointerDevice> device;

}  // namespace

const PointerState& Pointer::State() { return device->seenByGame; }
const PointerState& Pointer::Physical() { return device->physical; }

// Checked only when a finger goes down; those already down stay.
void Pointer::SetMultiTouchEnabled(bool enabled) { device->isMultiTouchEnabled = enabled; }

void Pointer::Feed::Press(Vec2 position, FingerId finger) { device->Press(position, finger); }
void Pointer::Feed::Move(Vec2 position, FingerId finger) { device->Move(position, finger); }
void Pointer::Feed::Release(FingerId finger) { device->Release(finger); }
void Pointer::Feed::ReleaseAll() { device->ReleaseAll(); }

// The device holds a `Ref`, which reads empty once the cover is destroyed, so no destructor has to
// take it off the list.
PointerCover::PointerCover(std::optional<Rect> area) : _area(area) { device->Cover(*this); }

}  // namespace gc
