#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gc {
namespace Mirvet::Behaviours {

/// Bursts coins from its own position and flies them, one after another, to a counter.
class MovingCrystalAnimator : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Aims at where `target` is now. Place the animator first: the aim moves with it.
  void SetTargetPosition(const Transform& target) { _targetPosition->SetPosition(target.Position()); }
  /// Runs one flight, in scaled time, and goes on with it while the object is inactive.
  void Move(Action<> onFirstCrystalCollected, Action<> onLastCrystalCollected);
  /// Seconds of a coin's flight to the counter, after its hover at the burst.
  float GetDuration() const;

 private:
  void FlyToTarget(Ref<SceneObject> crystal);
  void OnArrived(Ref<SceneObject> crystal);

  std::vector<Ref<SceneObject>> _crystals;  ///< In flight order.
  Ref<SceneObject> _targetPosition;
  Vec3 _targetPositionOffset;
  Action<> _firstCrystalCollected;
  Action<> _lastCrystalCollected;
};

}  // namespace Mirvet::Behaviours

using Mirvet::Behaviours::MovingCrystalAnimator;

}  // namespace gc
