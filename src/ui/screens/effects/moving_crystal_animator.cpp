/*
 * Scatters crystals around their parent's origin and sends them to a target in a staggered stream.
 * Move resets each crystal and starts its burst; the end of the burst calls FlyToTarget, and the
 * end of the flight calls OnArrived. Both callbacks wait in fields until the front and back
 * crystals arrive, so a new Move replaces those of the run before.
 */
#include "ui/screens/effects/moving_crystal_animator.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "services/adapters/kvx_vibration_controller.h"

namespace gc::Mirvet::Behaviours {
namespace {

constexpr int kBurstReach = 150;  ///< Canvas units, each way.
constexpr float kBurstSeconds = 0.5f;
constexpr float kStaggerSeconds = 0.05f;
constexpr float kHoverSeconds = 0.2f;
constexpr float kFlightSeconds = 1;

}  // namespace

GC_COMPONENT(MovingCrystalAnimator);

void MovingCrystalAnimator::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("crystals", _crystals);
  fields.Require("targetPosition", _targetPosition);
  fields.Add("targetPositionOffset", _targetPositionOffset);
}

float MovingCrystalAnimator::GetDuration() const { return kFlightSeconds; }

void MovingCrystalAnimator::Move(Action<> onFirstCrystalCollected, Action<> onLastCrystalCollected) {
  _firstCrystalCollected = std::move(onFirstCrystalCollected);
  _lastCrystalCollected = std::move(onLastCrystalCollected);

  float delay = 0;
  for (const Ref<SceneObject>& crystal : _crystals) {
    Tween::KillAll(crystal);
    crystal->SetLocalPosition({});
    crystal->SetLocalScale(1);
    crystal->SetActive(true);

    const int x = Random::Range(-kBurstReach, kBurstReach);
    const int y = Random::Range(-kBurstReach, kBurstReach);
    // Grows before use, so the first crystal waits 0.05 s and the third 0.15 s. The later steps
    // last equally long for all, which makes them arrive in list order.
    delay += kStaggerSeconds;
    Tween::LocalMove(crystal, Vec3(x, y, 0), kBurstSeconds).SetDelay(delay).OnComplete(this, [this, crystal] {
      FlyToTarget(crystal);
    });
  }
}

void MovingCrystalAnimator::FlyToTarget(Ref<SceneObject> crystal) {
  // The target is read when the burst ends, so a move of it during the burst still counts.
  Tween::Move(crystal, _targetPosition->Position() + _targetPositionOffset, kFlightSeconds)
      .SetEase(Ease::InSine)
      .SetDelay(kHoverSeconds)
      .OnComplete(this, [this, crystal] { OnArrived(crystal); });
}

void MovingCrystalAnimator::OnArrived(Ref<SceneObject> crystal) {
  crystal->SetActive(false);
  KvxVibrationController::Vibrate(VibrationIntensity::Normal);
  // With a single crystal both callbacks run, this one first.
  if (crystal == _crystals.front()) _firstCrystalCollected();
  if (crystal == _crystals.back()) _lastCrystalCollected();
}

}  // namespace gc::Mirvet::Behaviours
