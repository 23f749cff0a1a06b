/*
 * Polls the pointer in a coroutine and turns its state into press, move and release events.
 * `ToggleInput` starts and stops the polling, and popups and overlays call it as they open and
 * close. `Take` and `Release` pair that switch with an owner's handlers, which `Listen` hangs on
 * the shared events and `StopListening` removes.
 */
#include "game/input/input_controller.h"

#include "engine/render/camera.h"
#include "foundations/coroutine_controller.h"
#include "ui/navigation/nav.h"

namespace gc {

GC_COMPONENT(InputController);

void InputController::OnAwake() {
  const auto yieldTo = [this](Ref<KorvaxNavigation::ContentManagerBase> screens) {
    screens->Opened.Add(this, [this, screens](const std::string&) {
      ToggleInput(false);
      screens->Closed.AddOnce(this, [this](const std::string&) { ToggleInput(true); });
    });
  };
  yieldTo(Nav::Popup());
  yieldTo(Nav::Overlay());
}

void InputController::ToggleInput(bool state) {
  if (BlockStateChanges || state == _isEnabled) return;

  _isEnabled = state;
  // Forgets the press without raising `canceled`. A finger still down at the next switch-on is
  // therefore seen as a new press.
  _isPressing = false;
  InputStateChanged.Raise(state);

  // By the switch as it is now: a listener may have turned it back.
  const std::string key = fmt::format("UpdateRoutine{}", InstanceId());
  // If a listener toggled back, its nested call has already settled the routine, and there is
  // nothing left to do.
  if (CoroutineController::IsCoroutineRunning(key) == _isEnabled) return;
  if (_isEnabled) {
    CoroutineController::StartCoroutine(UpdateRoutine(), key);
  } else {
    CoroutineController::StopCoroutine(key);
  }
}

Routine InputController::UpdateRoutine() {
  for (;;) {
    Poll();
    co_await Seconds(kUpdateIteration);
  }
}

void InputController::Poll() {
  // Polls that read up, down, down, up raise nothing, `performed`, `movePerformed` and `canceled`.
  const bool wasPressing = std::exchange(_isPressing, Pointer::IsDown());
  if (_isPressing) {
    (wasPressing ? movePerformed : performed).Raise();
  } else if (wasPressing) {
    canceled.Raise();
  }
}

void InputController::Take(Component* owner, PressHandlers handlers) {
  Instance()->ToggleInput(true);
  Listen(owner, std::move(handlers));
}

void InputController::TakeOnceFingerLifts(Component* owner, PressHandlers handlers) {
  AfterFingerLifts({owner, [owner, handlers = std::move(handlers)] { Take(owner, handlers); }});
}

void InputController::Release(Component* owner) {
  // Goes first, so that an owner with `releasesWhenCutOff` does not get `released` from its own
  // switching off.
  StopListening(owner);
  Instance()->ToggleInput(false);
}

void InputController::Listen(Component* owner, PressHandlers handlers) {
  StopListening(owner);

  // The owner hears moves only of a press whose beginning it has heard.
  const Ref<InputController> input = Instance();
  input->performed.Add(owner, [input, owner, handlers] {
    // A press cut off by the switch raises no `canceled`, so its move handler may still be here
    // and would run twice per poll.
    input->movePerformed.RemoveAll(owner);
    // Added before `pressed` runs: if that handler stops listening, the move handler goes too
    // instead of being added afterwards.
    input->movePerformed.Add(owner, handlers.moved);
    handlers.pressed();
  });
  input->canceled.Add(owner, [input, owner, handlers] {
    input->movePerformed.RemoveAll(owner);
    handlers.released();
  });
  if (!handlers.releasesWhenCutOff) return;

  // A flag of its own is needed, since `_isPressing` is already false when `InputStateChanged` is
  // raised. The exchange clears it, so one press is not released twice.
  const auto isDown = std::make_shared<bool>(false);
  input->performed.Add(owner, [isDown] { *isDown = true; });
  input->canceled.Add(owner, [isDown] { *isDown = false; });
  input->InputStateChanged.Add(owner, [isDown, handlers](bool) {
    if (std::exchange(*isDown, false)) handlers.released();
  });
}

void InputController::StopListening(Component* owner) {
  const Ref<InputController> input = Instance();
  input->performed.RemoveAll(owner);
  input->movePerformed.RemoveAll(owner);
  input->canceled.RemoveAll(owner);
  input->InputStateChanged.RemoveAll(owner);
}

Ray PointerRay() { return Camera::Main()->ScreenPointToRay(Pointer::Position()); }

void AfterFingerLifts(Action<> action) {
  CoroutineController::DoAfterCondition([] { return !Pointer::IsDown(); }, std::move(action));
}

}  // namespace gc
