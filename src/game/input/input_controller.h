#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/math/geometry.h"
#include "foundations/singleton_behaviour.h"

namespace gc {

/// What a job does with the finger. Any of the three may be left out.
struct PressHandlers {
  Action<> pressed;
  Action<> moved;  ///< At every poll after `pressed`, whether the finger has moved or not.
  Action<> released;
  /// Also calls `released` when the input goes off under the finger, as it does for a popup.
  bool releasesWhenCutOff = false;
};

/// Turns the pointer into the minigames' presses, by polling it while it is switched on. Listeners read the
/// position from `Pointer`. A popup or an overlay switches it off, and on when it closes.
class InputController : public SingletonBehaviour<InputController> {
 public:
  Event<> performed;
  Event<> movePerformed;
  /// Not raised when the controller is switched off under the finger.
  Event<> canceled;
  Event<bool> InputStateChanged;

  /// A finger that is down when it comes on counts as a new press.
  void ToggleInput(bool state);
  bool IsEnabled() const { return _isEnabled; }

  /// Switches the input on and gives `owner` the presses, in place of any handlers that it had.
  ///
  ///     InputController::Take(this, {.pressed = {this, &PackWeedJob::PressPerformed}});
  static void Take(Component* owner, PressHandlers handlers);
  /// `Take` once no finger is down, so that one still down from the job before counts for nothing.
  static void TakeOnceFingerLifts(Component* owner, PressHandlers handlers);
  /// Removes all of `owner`'s handlers and switches the input off.
  static void Release(Component* owner);
  /// The two halves of those that leave the switch alone.
  static void Listen(Component* owner, PressHandlers handlers);
  static void StopListening(Component* owner);

  bool BlockStateChanges = false;  ///< While set, `ToggleInput` does nothing.

 protected:
  void OnAwake() override;

 private:
  static constexpr float kUpdateIteration = 0.01f;  ///< Scaled seconds between polls.

  Routine UpdateRoutine();
  void Poll();

  bool _isEnabled = false;
  bool _isPressing = false;
};

/// From the main camera through the finger.
Ray PointerRay();

/// Runs `action` in the first frame in which no finger is down, from the next frame on. A job that takes the
/// input while a finger may still be down from the job before waits with this, so that the press that it did
/// not see begin counts for nothing.
void AfterFingerLifts(Action<> action);

}  // namespace gc
