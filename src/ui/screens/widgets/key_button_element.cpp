/*
 * Moves a key bubble in one of two ways: an endless drift between random points at the screen's
 * borders, or a single flight to a target. The drift runs in the shared `CoroutineController`
 * under a key of its own, so `StopMoving` has to end it by that key; the flight is the component's
 * own routine. `Explode` stops the drift before it starts the flight, since both set the object's
 * position.
 */
#include "ui/screens/widgets/key_button_element.h"

#include "engine/canvas/canvas.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/tween/sequence.h"
#include "foundations/coroutine_controller.h"

namespace gc {
namespace {

// With the default speed of 0.2, the key flies at 0.6 screens a second.
constexpr float kFlightSpeedFactor = 3;
constexpr Vec3 kSquashedScale{1, 0.8f, 1};
constexpr float kSquashSeconds = 0.1f;
constexpr int kSquashLoops = 3;

}  // namespace

GC_COMPONENT(KeyButtonElement);

void KeyButtonElement::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("bubbleImage", _bubbleImage);
  fields.Require("bubbleHitParticle", _bubbleHitParticle);
  fields.Add("speed", _speed);
  fields.Add("clearTop", _clearTop);
  fields.Add("clearBottom", _clearBottom);
}

void KeyButtonElement::OnEnable() {
  // `Explode` switches the image off, so a reused button needs it back.
  _bubbleImage->SetEnabled(true);
  CoroutineController::StartCoroutine(FloatingRoutine(), FloatingKey());
}

void KeyButtonElement::Explode(Ref<SceneObject> target, Action<> callBack) {
  _bubbleHitParticle->Play();
  _bubbleImage->SetEnabled(false);
  StopMoving();
  // The time is fixed from where the target is now; a target that moves later changes the path but
  // not the duration.
  const float seconds = SecondsTo(target->Position(), _speed * kFlightSpeedFactor);
  StartRoutine(FlightRoutine(target, seconds, std::move(callBack)));
}

Routine KeyButtonElement::FloatingRoutine() {
  while (true) {
    const Vec3 point = RandomBorderPoint();
    const Tween move = Tween::Move(Object(), point, SecondsTo(point, _speed)).SetEase(Ease::OutSine);
    while (move.IsRunning()) co_await NextFrame();
    Squash();
  }
}

Routine KeyButtonElement::FlightRoutine(Ref<SceneObject> target, float seconds, Action<> callBack) {
  const Vec3 start = Object().Position();
  float elapsed = 0;
  // Runs at least once, so a key that is already at its target, with a time of 0, still lands and
  // reports. The share is then 1 without a division by zero.
  do {
    elapsed += Clock::kPhysicsStep;
    const float share = elapsed < seconds ? Eased(Ease::InSine, elapsed / seconds) : 1;
    // The target is read afresh at each step, so the last step, with a share of 1, ends exactly on
    // it.
    Object().SetPosition(Lerp(start, target->Position(), share));
    co_await NextPhysicsStep();
  } while (elapsed < seconds);
  callBack();
}

void KeyButtonElement::StopMoving() {
  Tween::KillAll(Object());
  if (CoroutineController::IsCoroutineRunning(FloatingKey()))
    CoroutineController::StopCoroutine(FloatingKey());
}

void KeyButtonElement::Squash() {
  SceneObject& bubble = _bubbleImage->Object();
  // Three yoyo loops go down, up and down, which ends squashed, so a last tween brings the scale
  // back to 1.
  Sequence(bubble)
      .Append(Tween::Scale(bubble, kSquashedScale, kSquashSeconds).SetLoops(kSquashLoops, LoopType::Yoyo))
      .Append(Tween::Scale(bubble, 1, kSquashSeconds));
}

// Gives positions for the bubble's centre, kept half a bubble inside the borders. On a 1000 by
// 2000 screen with a half size of 50 and the default shares, x runs from 50 to 950 and y from
// about 383 to 1750.
Vec3 KeyButtonElement::RandomBorderPoint() const {
  const Vec2 half = _bubbleImage->Area().Size() / 2.f * Canvas::ScaleFactor();
  const Vec2 low = half + Vec2(0, Screen::Height() * _clearBottom);
  const Vec2 high = Screen::Size() - half - Vec2(0, Screen::Height() * _clearTop);
  const Vec2 side = Random::InsideUnitCircle();
  // The larger part of a random direction picks the edge: (0.9, 0.2) means the right edge at a
  // random height.
  if (std::abs(side.x) > std::abs(side.y))
    return {side.x > 0 ? high.x : low.x, Random::Range(low.y, high.y), 0};
  return {Random::Range(low.x, high.x), side.y > 0 ? high.y : low.y, 0};
}

float KeyButtonElement::SecondsTo(Vec3 point, float speed) const {
  // Each axis is measured in screens, so crossing the full width or the full height takes equally
  // long, 5 seconds at a speed of 0.2.
  return Length(Vec2(point - Object().Position()) / Screen::Size()) / speed;
}

std::string KeyButtonElement::FloatingKey() const {
  // The instance id keeps one button from stopping another's drift.
  return fmt::format("floatingRoutineKey{}", InstanceId());
}

}  // namespace gc
