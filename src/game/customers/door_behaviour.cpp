/*
 * Slides two door leaves apart and together by a timer. Contact with the trigger sets the timer to
 * zero and opens the door; updates advance it and close the door at the timeout. `status` decides
 * which requests are acted on.
 */
#include "game/customers/door_behaviour.h"

#include "engine/tween/tween.h"

namespace gc {

GC_COMPONENT(DoorBehaviour);

namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 1;

}  // namespace

void DoorBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("doorL", _doorL);
  fields.Require("doorR", _doorR);
  fields.Require("slideAmount", _slideAmount);
  fields.Add("timeout", _timeout);
}

void DoorBehaviour::OnTriggerStay(Collider& /*other*/) {
  _timer = 0;
  Open();
}

void DoorBehaviour::OnStart() {
  _doorLOpenPosX = _doorL->Position().x;
  _doorROpenPosX = _doorR->Position().x;
}

void DoorBehaviour::OnUpdate() {
  _timer += Clock::Delta();
  if (_timer >= _timeout) Close();
}

void DoorBehaviour::Open() {
  if (status == DoorStatus::Open || status == DoorStatus::Opening) return;

  // A closing door may be caught halfway, so its slide is ended before the opposite one starts.
  Tween::KillAll(_doorL);
  Tween::KillAll(_doorR);
  status = DoorStatus::Opening;
  Slide(0, kOpenSeconds, DoorStatus::Open);
}

void DoorBehaviour::Close() {
  // A door still opening is left alone; a later update closes it, as the timer keeps running.
  if (status != DoorStatus::Open) return;

  status = DoorStatus::Closing;
  Slide(_slideAmount, kCloseSeconds, DoorStatus::Close);
}

void DoorBehaviour::Slide(float inset, float seconds, DoorStatus statusAtEnd) {
  Tween::MoveX(_doorL, _doorLOpenPosX + inset, seconds);
  Tween::MoveX(_doorR, _doorROpenPosX - inset, seconds).OnComplete(this, [this, statusAtEnd] {
    status = statusAtEnd;
  });
}

}  // namespace gc
