#pragma once

#include "engine/animation/animator.h"

namespace gc {

/// Holds the paper's "Roll" animation at the amount that has been rolled. The paper rolls along its own x,
/// and its children after the first three are what is rolled up in it.
class RollingPaperBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  /// From 0, flat, to 1, a joint.
  void SetBlendAmount(float blend) { _blend = blend; }
  /// Where what is inside ends up.
  Ref<SceneObject> EndPosition() const { return _endPosition; }

 private:
  void OnCreate() override;
  void OnUpdate() override { _anim->Play("Roll", 0, _blend); }

  Ref<SceneObject> _endPosition;

  Ref<Animator> _anim;
  float _blend = 0;
};

}  // namespace gc
