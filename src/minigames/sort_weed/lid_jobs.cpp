/*
 * Lifts the lid, then turns it while moving it to its other place, and completes the job on
 * arrival. Opening waits for a tap that hits the lid, whereas closing starts by itself after a
 * delay. Both run through Flip, and its end leads to Complete, which releases the input.
 */
#include "minigames/sort_weed/lid_jobs.h"

#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/input/input_controller.h"

namespace gc {
namespace {

// In the space of the lid's parent.
constexpr Vec3 kClosedPosition{-0.375f, 0.325f, 0};
constexpr Vec3 kOpenPosition{-0.52f, 0.03f, 0};
constexpr Vec3 kTurnedOver{0, 0, 180};
constexpr float kLiftedHeight = 0.6f;

constexpr float kLiftSeconds = 0.5f;
constexpr float kTurnSeconds = 1;
constexpr float kCloseDelay = 1;

}  // namespace

GC_COMPONENT(OpenLidJobBehaviour);
GC_COMPONENT(CloseLidJobBehaviour);

void LidJob::Describe(Fields& fields) {
  JobBehaviour::Describe(fields);
  fields.Require("lid", _lid);
}

void LidJob::Complete(bool success) {
  // Closing comes through here too, although it has not taken the input itself.
  InputController::Release(this);
  JobBehaviour::Complete(success);
}

void LidJob::Flip(bool open) {
  // Lift and turn follow each other, 0.5 + 1 = 1.5 seconds in all. The lift comes first so that
  // the lid is clear of the box when it turns.
  Tween::LocalMoveY(_lid, kLiftedHeight, kLiftSeconds).SetEase(Ease::OutSine).OnComplete(this, [this, open] {
    // Half a turn has no shortest way; this one goes over the top.
    Tween::LocalRotateBetween(_lid, open ? Vec3() : kTurnedOver, open ? kTurnedOver : Vec3(), kTurnSeconds);
    // Lasts as long as the turn, so the lid lands just as it is fully turned, and this one
    // callback can end the job.
    Tween::LocalMove(_lid, open ? kOpenPosition : kClosedPosition, kTurnSeconds)
        .SetEase(Ease::OutSine)
        .OnComplete(this, [this] { Complete(true); });
  });
}

void OpenLidJobBehaviour::OnStart() {
  JobBehaviour::Activate();
  InputController::Take(this, {.pressed = {this, &OpenLidJobBehaviour::PressPerformed}});
  _lid->SetLocalPosition(kClosedPosition);
}

void OpenLidJobBehaviour::PressPerformed() {
  const auto hit = Physics::Raycast(PointerRay());
  // A tap elsewhere changes nothing, and the job goes on listening.
  if (!hit || hit->Object().Tag() != "ContainerLid") return;

  // A second tap during the flip would start another one on the same lid.
  InputController::StopListening(this);
  Flip(true);
}

void CloseLidJobBehaviour::Activate() {
  JobBehaviour::Activate();
  InputController::Instance()->ToggleInput(true);
  AfterScaled(kCloseDelay, [this] { Flip(false); });
}

}  // namespace gc
