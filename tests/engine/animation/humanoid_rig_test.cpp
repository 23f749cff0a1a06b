/*
 * Checks how the rig bends an arm towards a goal and turns the head and eyes towards a point.
 * Goals are set from the IkPass event, which the fixture forwards to a function that each test
 * chooses; the bones are then read after a few ticks. Both parts of the arm are 0.5 long, which
 * makes the expected elbows easy to work out.
 */
#include "engine/animation/humanoid_rig.h"

#include "support/engine_test.h"

namespace gc {
namespace {

/// A turned figure with a head, and a right arm that hangs straight down from (0, 2, 0) and is 1 long.
class HumanoidRigTest : public EngineTest {
 protected:
  HumanoidRigTest() {
    rig = Spawn(R"(
rotation: [0, 90, 0]
HumanoidRig:
Animator: {clip: {}}
children:
  - {name: Head, position: [0, 3, 0], children: [{name: Eyes}]}
  - name: RightUpperArm
    position: [0, 2, 0]
    children:
      - {name: RightLowerArm, position: [0, -0.5, 0], children: [{name: RightHand, position: [0, -0.5, 0]}]}
)")
              .Get<HumanoidRig>();
    // An empty function throws when called, so a test has to set pass before its first tick.
    rig->IkPass.Add(this, [this] { pass(); });
  }

  // Sets the goal anew in each of three frames, so that an error that builds up would show.
  void Reach(const LimbGoal& goal) {
    pass = [this, goal] { rig->SetGoal(Limb::RightHand, goal); };
    Tick(3);
  }
  Vec3 At(HumanBone bone) { return rig->Bone(bone).Position(); }

  Ref<HumanoidRig> rig;
  std::function<void()> pass;
};

TEST_F(HumanoidRigTest, AHandReachesItsGoalWithTheElbowTowardsTheHint) {
  for (const float side : {-1.0f, 1.0f}) {
    // The goal is 0.6 from the shoulder, so the elbow sits 0.3 along and sqrt(0.5² - 0.3²) = 0.4
    // to the side of the hint.
    Reach({{0.6f, 2, 0}, 1, Euler(10, 20, 30), 1, {0, 2, 5 * side}, 1});
    EXPECT_THAT(At(HumanBone::RightHand), IsNear(Vec3(0.6f, 2, 0)));
    EXPECT_THAT(At(HumanBone::RightLowerArm), IsNear(Vec3(0.3f, 2, 0.4f * side)));
    EXPECT_THAT(rig->Bone(HumanBone::RightHand).Rotation(), IsNear(Euler(10, 20, 30)));
  }
}

TEST_F(HumanoidRigTest, WeightsDoNotAddUpOverFramesAndLetGoAgain) {
  Reach({.position = {0, 1.8f, 0}, .positionWeight = 0.5f});
  // Halfway from the hanging hand at 1 to the goal at 1.8. Starting each frame from the last
  // result would give 1.7 after three.
  EXPECT_THAT(At(HumanBone::RightHand), IsNear(Vec3(0, 1.4f, 0)));
  EXPECT_THAT(At(HumanBone::RightLowerArm), IsNear(Vec3(-0.4f, 1.7f, 0))) << "unhinted, an elbow bends back";

  Reach({});
  EXPECT_THAT(At(HumanBone::RightHand), IsNear(Vec3(0, 1, 0)));
}

TEST_F(HumanoidRigTest, AGoalOutOfReachOrAtTheShoulderDoesNoHarm) {
  Reach({.position = {9, 2, 0}, .positionWeight = 1});
  // The arm is 1 long and ends stretched towards the goal, at x = 1.
  EXPECT_THAT(At(HumanBone::RightHand), IsNear(Vec3(1, 2, 0), 0.01f));

  Reach({.position = {0, 2, 0}, .positionWeight = 1});
  // With the goal on the shoulder there is no direction to aim along; the arm folds up.
  EXPECT_THAT(At(HumanBone::RightHand), IsNear(Vec3(0, 2, 0), 0.01f));
}

TEST_F(HumanoidRigTest, HeadAndEyesTurnByTheirWeights) {
  pass = [this] { rig->SetLookGoal({{0, 3, 5}, 1, 0.5f, 1}); };
  Tick(3);
  // The figure faces yaw 90 and the point lies at yaw 0, so half the turn is 45. The eyes, at full
  // weight, get only 10 degrees further than the head.
  EXPECT_THAT(rig->Bone(HumanBone::Head).Rotation(), IsNear(Euler(0, 45, 0)));
  EXPECT_THAT(rig->Bone(HumanBone::Eyes).Rotation(), IsNear(Euler(0, 35, 0)));

  EXPECT_THAT([&] { rig->Bone(HumanBone::LeftFoot); }, FailsWith("no bone 'LeftFoot'"));
}

}  // namespace
}  // namespace gc
