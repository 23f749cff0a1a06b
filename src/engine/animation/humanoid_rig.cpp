/*
 * Bends limbs and turns the head after the clips have posed the figure, and later puts the bones
 * back. `RunIkPass` clears the goals, lets listeners set new ones through the event, and then
 * turns the bones towards them. Bones are turned only after `Borrow` has noted their local
 * rotation, and the notes pile up until `UndoIkPass` restores them.
 */
#include "engine/animation/humanoid_rig.h"

#include <cmath>

namespace gc {

GC_COMPONENT(HumanoidRig);

namespace {

constexpr float kEyesReach = 10;  ///< Degrees; any further and they would slide off the face.
constexpr float kTiny = 1e-4f;

struct LimbBones {
  HumanBone upper;
  HumanBone lower;
  HumanBone end;
  Vec3 naturalBend;  ///< Where the joint of a straight limb goes, in the upper bone's space.
};

/// In the order of `Limb`.
constexpr LimbBones kLimbs[] = {
    {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, {0, 0, 1}},
    {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot, {0, 0, 1}},
    {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand, {0, 0, -1}},
    {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand, {0, 0, -1}},
};

/// The direction of `offset` across the unit vector `axis`; `fallback` when it runs along it.
Vec3 Across(Vec3 offset, Vec3 axis, Vec3 fallback) {
  // Taking away the part along the axis leaves the part at right angles to it.
  const Vec3 across = offset - axis * Dot(offset, axis);
  return Length(across) > kTiny ? Normalized(across) : fallback;
}

/// Turns `bone` so that `child` comes to lie towards `point`.
void Aim(SceneObject& bone, const SceneObject& child, Vec3 point) {
  const Vec3 origin = bone.Position();
  // The turn is in world space, so it multiplies from the left. It does not change the bone's
  // length: the child lands on the point only if that is as far away as the child was.
  bone.SetRotation(FromToRotation(child.Position() - origin, point - origin) * bone.Rotation());
}

}  // namespace

SceneObject& HumanoidRig::Bone(HumanBone bone) {
  Ref<SceneObject>& object = _bones[static_cast<int>(bone)];
  // Looked up on first use and kept; a reference that has become empty is looked up again.
  if (!object) object = Object().Find(EnumName(bone));
  if (!object) Fail("the rig of '{}' has no bone '{}'", Object().Path(), EnumName(bone));
  return *object;
}

void HumanoidRig::SetBoneLocalRotation(HumanBone bone, Quat rotation) {
  Borrow(bone).SetLocalRotation(rotation);
}

void HumanoidRig::RunIkPass() {
  if (!IsActiveAndEnabled()) return;

  // Goals last for one pass, so a listener has to set them every frame.
  _limbGoals = {};
  _lookGoal = {};
  IkPass.Raise();
  for (int limb = 0; limb < std::ssize(_limbGoals); ++limb) Reach(static_cast<Limb>(limb), _limbGoals[limb]);
  Look(_lookGoal);
}

void HumanoidRig::UndoIkPass() {
  // Goes from last to first, so a bone that was borrowed twice ends with the rotation noted first.
  for (; !_borrowed.empty(); _borrowed.pop_back()) {
    if (const auto& [bone, rotation] = _borrowed.back(); bone) bone->SetLocalRotation(rotation);
  }
}

void HumanoidRig::Reach(Limb limb, const LimbGoal& goal) {
  const LimbBones& bones = kLimbs[static_cast<int>(limb)];
  if (goal.positionWeight > 0) {
    SceneObject& upper = Borrow(bones.upper);
    SceneObject& lower = Borrow(bones.lower);
    const SceneObject& end = Bone(bones.end);

    const Vec3 root = upper.Position();
    // The weight moves the target, not the angles: at 0.5 the limb reaches for the point halfway
    // between the animated position and the goal.
    const Vec3 target = Lerp(end.Position(), goal.position, goal.positionWeight);
    const float upperLength = Distance(root, lower.Position());
    const float lowerLength = Distance(lower.Position(), end.Position());
    // The lower bound keeps the two bones and the span a triangle, and keeps the division by the
    // span away from zero.
    const float span = Clamp(Distance(root, target), std::abs(upperLength - lowerLength) + kTiny,
                             upperLength + lowerLength + kTiny);

    // The joint lies on a circle round the line to the target; the hint picks the point of it.
    const Vec3 axis = Normalized(target - root);
    // The law of cosines. With bones of 3 and 4 and a span of 5, the joint sits (9 - 16 + 25) / 10
    // = 1.8 along the line and 2.4 out from it.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + span * span) / (2 * span);
    const float radius = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
    const Vec3 natural = Across(upper.Rotation() * bones.naturalBend, axis, -upper.Up());
    // Each direction falls back on the one before: a straight limb bends the natural way, and a
    // hint in line with the target leaves the animated bend.
    const Vec3 animated = Across(lower.Position() - root, Normalized(end.Position() - root), natural);
    const Vec3 hinted = Across(goal.hint - root, axis, animated);
    const Vec3 bend = Across(Lerp(animated, hinted, goal.hintWeight), axis, natural);

    // The upper bone goes first, because it carries the lower joint to the place from which the
    // second call aims.
    Aim(upper, lower, root + axis * along + bend * radius);
    Aim(lower, end, root + axis * span);
  }
  // Comes after the reach, whose turns the end bone would otherwise still inherit on top of its
  // goal.
  if (goal.rotationWeight > 0) {
    SceneObject& end = Borrow(bones.end);
    end.SetRotation(Slerp(end.Rotation(), goal.rotation, goal.rotationWeight));
  }
}

void HumanoidRig::Look(const LookGoal& goal) {
  const auto turn = [&](HumanBone name, float weight, float maxDegrees) {
    if (weight <= 0) return;
    SceneObject& bone = Borrow(name);
    const Quat facing = LookRotation(goal.position - bone.Position(), Object().Up());
    // The limit applies before the weight: eyes with a target 40 degrees away and a weight of 0.5
    // turn by 5 degrees, half of their 10.
    bone.SetRotation(Slerp(bone.Rotation(), RotateTowards(bone.Rotation(), facing, maxDegrees), weight));
  };
  turn(HumanBone::Head, goal.weight * goal.headWeight, 180);
  turn(HumanBone::Eyes, goal.weight * goal.eyesWeight, kEyesReach);
}

SceneObject& HumanoidRig::Borrow(HumanBone bone) {
  SceneObject& object = Bone(bone);
  _borrowed.emplace_back(object, object.LocalRotation());
  return object;
}

}  // namespace gc
