/*
 * Passes the targets, weights and flags set on the component to a humanoid rig as goals, once in
 * each IK pass. Start-up finds the animator on the same object and hooks the pass; after that the
 * rig drives the work, with limbs first, then the gaze, then the local rotations of single bones.
 * The public fields are read afresh in each pass, so a flag switched elsewhere, as Smoker does for
 * the hands, takes effect at the next one.
 */
#include "minigames/joint_smoking/poly_ik.h"

namespace gc {

GC_COMPONENT(PolyIk);

void HumanBoneOffset::Describe(Fields& fields) {
  fields.Require("bone", bone);
  fields.Add("rotationOffset", rotationOffset);
  fields.Add("active", active);
}

void PolyIk::Describe(Fields& fields) {
  fields.Add("rotationOffsets", rotationOffsets);
  fields.Add("leftFootTarget", leftFootTarget);
  fields.Add("rightFootTarget", rightFootTarget);
  fields.Add("leftHandTarget", LeftHandTarget);
  fields.Add("rightHandTarget", rightHandTarget);
  fields.Add("leftFootPole", leftFootPole);
  fields.Add("rightFootPole", rightFootPole);
  fields.Add("leftHandPole", LeftHandPole);
  fields.Add("rightHandPole", rightHandPole);
  fields.Add("leftFootWeight", leftFootWeight);
  fields.Add("rightFootWeight", rightFootWeight);
  fields.Add("leftHandWeight", leftHandWeight);
  fields.Add("rightHandWeight", rightHandWeight);
  fields.Add("rotationWeightLeftFoot", rotationWeightLeftFoot);
  fields.Add("rotationWeightRightFoot", rotationWeightRightFoot);
  fields.Add("rotationWeightLeftHand", rotationWeightLeftHand);
  fields.Add("rotationWeightRightHand", rotationWeightRightHand);
  fields.Add("leftFootIk", leftFootIk);
  fields.Add("rightFootIk", rightFootIk);
  fields.Add("leftHandIk", leftHandIk);
  fields.Add("rightHandIk", rightHandIk);
  fields.Add("lookAtTarget", lookAtTarget);
  fields.Add("lookAtWeight", lookAtWeight);
  fields.Add("lookAtHeadWeight", lookAtHeadWeight);
  fields.Add("lookAtEyesWeight", LookAtEyesWeight);
  fields.Add("lookAtIk", lookAtIk);
}

void PolyIk::OnStart() {
  _animator = Get<Animator>();
  // Without a rig the pass is never hooked, which is why OnAnimatorIk and Reach can use the
  // animator and its rig unchecked.
  if (!_animator || !_animator->Rig()) {
    SetEnabled(false);
    Log::Info("The rig needs to be humanoid for this script to work");
    return;
  }
  _animator->Rig()->IkPass.Add(this, &PolyIk::OnAnimatorIk);
}

void PolyIk::OnAnimatorIk() {
  // The hook stays on the rig while this component is disabled, so each pass has to check for
  // itself.
  if (!IsEnabled()) return;

  if (leftFootIk) Reach(Limb::LeftFoot, leftFootTarget, leftFootPole, leftFootWeight, rotationWeightLeftFoot);
  if (rightFootIk)
    Reach(Limb::RightFoot, rightFootTarget, rightFootPole, rightFootWeight, rotationWeightRightFoot);
  if (leftHandIk) Reach(Limb::LeftHand, LeftHandTarget, LeftHandPole, leftHandWeight, rotationWeightLeftHand);
  if (rightHandIk)
    Reach(Limb::RightHand, rightHandTarget, rightHandPole, rightHandWeight, rotationWeightRightHand);

  HumanoidRig& rig = *_animator->Rig();
  if (lookAtIk && lookAtTarget) {
    rig.SetLookGoal({.position = lookAtTarget->Position(),
                     .weight = lookAtWeight,
                     .headWeight = lookAtHeadWeight,
                     .eyesWeight = LookAtEyesWeight});
  }
  for (const HumanBoneOffset& offset : rotationOffsets) {
    if (!offset.active) continue;
    const Quat current = rig.Bone(offset.bone).LocalRotation();
    rig.SetBoneLocalRotation(offset.bone, Inverse(current) * Euler(offset.rotationOffset));
  }
}

void PolyIk::Reach(Limb limb, Ref<SceneObject> target, Ref<SceneObject> pole, float weight,
                   float rotationWeight) const {
  // With no target the limb gets no goal in this pass, even when its flag is on.
  if (!target) return;
  // Without a pole the hint weight is 0, so the zero vector given as its position does not bend
  // the limb towards the origin. With a pole and a weight of 0.6, position and hint both get 0.6,
  // while rotation keeps its own weight.
  _animator->Rig()->SetGoal(limb, {.position = target->Position(),
                                   .positionWeight = weight,
                                   .rotation = target->Rotation(),
                                   .rotationWeight = rotationWeight,
                                   .hint = pole ? pole->Position() : Vec3(),
                                   .hintWeight = pole ? weight : 0});
}

}  // namespace gc
