#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/humanoid_rig.h"

namespace gc {

struct HumanBoneOffset {
  void Describe(Fields& fields);

  HumanBone bone = HumanBone::Hips;
  Vec3 rotationOffset{};  ///< Euler angles.
  bool active = false;
};

/// Has the humanoid of its object reach for targets with its limbs and look at one. Each part is driven only
/// while its flag is on and it has a target. A limb's weight is also its pole's, which the elbow or knee
/// bends towards.
class PolyIk : public Component {
 public:
  void Describe(Fields& fields) override;

  std::vector<HumanBoneOffset> rotationOffsets;

  Ref<SceneObject> leftFootTarget, rightFootTarget, LeftHandTarget, rightHandTarget;
  Ref<SceneObject> leftFootPole, rightFootPole, LeftHandPole, rightHandPole;
  float leftFootWeight = 0, rightFootWeight = 0, leftHandWeight = 0, rightHandWeight = 0;
  float rotationWeightLeftFoot = 0, rotationWeightRightFoot = 0;
  float rotationWeightLeftHand = 0, rotationWeightRightHand = 0;
  bool leftFootIk = false, rightFootIk = false, leftHandIk = false, rightHandIk = false;

  Ref<SceneObject> lookAtTarget;
  float lookAtWeight = 0, lookAtHeadWeight = 0, LookAtEyesWeight = 0;
  bool lookAtIk = false;

 protected:
  void OnStart() override;

 private:
  void OnAnimatorIk();
  void Reach(Limb limb, Ref<SceneObject> target, Ref<SceneObject> pole, float weight,
             float rotationWeight) const;

  Ref<Animator> _animator;
};

}  // namespace gc
