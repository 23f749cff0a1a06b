/*
 * Checks when a tool appears, where it hovers and when it leaves, with a minimal tool that moves
 * to wherever a ray meets the ToolSurface layer. The test walks one level through in order: the
 * first job ends, the camera blends, the finger presses and lifts, and the second job ends.
 */
#include "game/tools/tool_behaviour.h"

#include "game/input/input_controller.h"
#include "game/stub_levels.h"

namespace gc {
namespace {

/// Follows the finger over the plane z = 0.
class Pointing : public ToolBehaviour {
  void OnPhysicsStep() override {
    // The ray is cast only while there is input, so a lifted finger leaves the tool free to return
    // to its default point.
    if (!InputNewSystem) return;
    if (const auto hit = RayCast(100, LayerMask::Of("ToolSurface"))) MoveToolWithMargin(hit->point);
  }
};

GC_COMPONENT(Pointing);

using ToolTest = StubLevelsTest;

TEST_F(ToolTest, AToolWaitsForTheCameraFollowsAboveTheFingerGoesBackToRestAndEndsWithItsJob) {
  WriteContent("Levels/Level_1.yaml", R"(
LevelBehaviour: {minigameController: {minigames: [.]}}
MinigameBehaviour: {mingameType: Match, jobs: [First, Second]}
children:
  - {position: [0, 1, -4], VirtualCamera: }
  - {name: First, StubJob: {jobType: stir}}
  - {name: Second, StubJob: {jobType: Stir, jobVcam: Close, defaultPoint: Rest}}
  - {name: Close, active: false, position: [0, 1, -3], VirtualCamera: {blendSeconds: 1}}
  - {name: Rest, position: [0.3, 1, 0]}
  - {layer: ToolSurface, BoxCollider: {size: [20, 20, 0.1]}}
  - Pointing: {jobType: Stir, toolTransform: Spoon, moveToolToDefault: true}
    children: [{name: Spoon, active: false}]
)");
  Play();
  const Ref<SceneObject> spoon = Level()->Object().Find("Spoon");
  Run(1);
  CurrentJob()->Complete(true);
  // The blend to Close takes 1 second: at 0.9 the spoon must still be hidden, and at 1.1 it must
  // be out.
  Run(0.9);
  EXPECT_FALSE(spoon->IsActive());
  Run(0.2);
  ASSERT_TRUE(spoon->IsActive());

  finger.Press({300, 700});
  Run(1);
  // The spoon hovers 200 pixels above the finger at y 700, hence 900.
  EXPECT_THAT(PixelOf(*spoon), IsNear(Vec2(300, 900), 1));
  finger.Release();
  Run(1);
  EXPECT_THAT(spoon->Position(), IsNear(Vec3(0.3f, 1, 0)));

  CurrentJob()->Complete(true);
  EXPECT_FALSE(spoon->IsActive());
  EXPECT_FALSE(InputController::Instance()->IsEnabled());
}

}  // namespace
}  // namespace gc
