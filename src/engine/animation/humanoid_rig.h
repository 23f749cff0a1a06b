#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace gc {

/// The joints of a humanoid figure. Each is the object of that name below the rig.
enum class HumanBone {
  Hips,
  Chest,
  Head,
  Eyes,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
};

enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand };

/// Where a hand or foot should be, in the world. Each weight runs from 0 (as animated) to 1.
struct LimbGoal {
  Vec3 position{};
  float positionWeight = 0;
  Quat rotation{};
  float rotationWeight = 0;
  Vec3 hint{};  ///< The point that the elbow or knee bends towards.
  float hintWeight = 0;
};

/// The point of the world that a figure should look at.
struct LookGoal {
  Vec3 position{};
  float weight = 0;  ///< Multiplies the other two.
  float headWeight = 1;
  float eyesWeight = 0;
};

/// Bends the limbs and turns the head of a figure that faces +z, on top of what the `Animator` beside it
/// shows.
class HumanoidRig : public Component {
 public:
  /// Fails when the figure lacks it.
  SceneObject& Bone(HumanBone bone);

  // These are for listeners of `IkPass`, and hold for that one frame.
  void SetGoal(Limb limb, const LimbGoal& goal) { _limbGoals[static_cast<int>(limb)] = goal; }
  void SetLookGoal(const LookGoal& goal) { _lookGoal = goal; }
  void SetBoneLocalRotation(HumanBone bone, Quat rotation);

  /// Raised each frame once the clips have posed the figure; the goals are reached for after it.
  Event<> IkPass;

 private:
  friend class Animator;

  static constexpr int kBoneCount = static_cast<int>(HumanBone::RightHand) + 1;

  void RunIkPass();
  void UndoIkPass();
  void Reach(Limb limb, const LimbGoal& goal);
  void Look(const LookGoal& goal);
  /// The bone, noted for `UndoIkPass`.
  SceneObject& Borrow(HumanBone bone);

  std::array<Ref<SceneObject>, kBoneCount> _bones;
  std::array<LimbGoal, 4> _limbGoals;
  LookGoal _lookGoal;
  std::vector<std::pair<Ref<SceneObject>, Quat>> _borrowed;  ///< With the local rotation that each had.
};

}  // namespace gc
