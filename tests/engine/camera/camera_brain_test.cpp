/*
 * Switches virtual cameras on and off and follows what the brain does with the real view: blend,
 * cut or hold. The fixture has a level with four cameras, of which only Wide starts active, and
 * the level stands at z = 100, so expected positions are the cameras' own plus that offset. Run
 * lengths are chosen against the brain's blend of 1 second.
 */
#include "engine/camera/camera_brain.h"

#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace gc {
namespace {

class CameraBrainTest : public EngineTest {
 protected:
  // Runs after the members below are set up, so the view already stands at Wide when a test
  // begins.
  CameraBrainTest() { Tick(); }

  void Switch(std::string_view camera, bool on) { _level->Find(camera)->SetActive(on); }

  SceneObject& _view = Spawn("{Camera: {}, CameraBrain: {blendSeconds: 1}}");
  // Reads _view, and so must be declared after it.
  Ref<CameraBrain> _brain = _view.Get<CameraBrain>();
  Ref<SceneObject> _level = Spawn(R"(
    position: [0, 0, 100]
    children:
      - {name: Wide, position: [0, 2, -2], VirtualCamera: {lookAt: [0, 0, 0], fieldOfView: 60}}
      - {name: Side, active: false, position: [8, 8, 0], VirtualCamera: {lookAt: [0, 0, 0], fieldOfView: 40}}
      - {name: Quick, active: false, position: [0, 9, 0], VirtualCamera: {blendSeconds: 0.25}}
      - {name: Kitchen, active: false, position: [50, 0, 0], VirtualCamera: {cut: true}}
  )");
};

TEST_F(CameraBrainTest, BlendsToTheCameraSwitchedOnLastWithALevelHorizon) {
  EXPECT_THAT(_view.Position(), IsNear(Vec3(0, 2, 98)));
  EXPECT_FALSE(_brain->IsBlending());

  Switch("Side", true);
  EXPECT_TRUE(_brain->IsBlending());
  Run(0.5);
  // Halfway between Wide at (0, 2, 98) and Side at (8, 8, 100). Both look down by 45 degrees, at
  // yaw 0 and -90, which gives yaw -45 without roll.
  EXPECT_THAT(_view.Position(), IsNear(Vec3(4, 5, 99)));
  EXPECT_THAT(_view.Rotation(), IsNear(Euler(45, -45, 0)));
  EXPECT_NEAR(_view.Get<Camera>()->GetLens().fieldOfView, 50, 0.01f);
  EXPECT_TRUE(_brain->IsBlending());
  // Slightly more than the rest of the second, so that the blend is surely over.
  Run(0.55);
  EXPECT_FALSE(_brain->IsBlending());

  Switch("Side", false);
  Run(1.05);
  EXPECT_THAT(_view.Position(), IsNear(Vec3(0, 2, 98)));
}

TEST_F(CameraBrainTest, AnInterruptedBlendGoesOnFromThePresentView) {
  Switch("Side", true);
  Run(0.5);
  Switch("Side", false);
  Switch("Quick", true);
  Tick();
  // One frame into the new blend, the view is still near the middle of the old one, hence the
  // wider tolerance.
  EXPECT_THAT(_view.Position(), IsNear(Vec3(4, 5, 99), 0.1f));
  // Quick brings its own blend time of 0.25, which applies in place of the brain's 1.
  Run(0.25);
  EXPECT_FALSE(_brain->IsBlending());
}

TEST_F(CameraBrainTest, CutsWhenAskedToAndAfterTheShownCameraIsDestroyed) {
  Switch("Kitchen", true);
  EXPECT_FALSE(_brain->IsBlending());
  Tick();
  EXPECT_THAT(_view.Position(), IsNear(Vec3(50, 0, 100)));

  // With the shown camera gone, the new one takes over at once despite the brain's blend time.
  _level->Destroy();
  Spawn("{position: [1, 2, 3], VirtualCamera: {}}");
  Tick();
  EXPECT_THAT(_view.Position(), IsNear(Vec3(1, 2, 3)));
}

TEST_F(CameraBrainTest, HoldsTheViewBetweenCamerasAndKeepsTheAimOfOneMovedWhileOff) {
  Switch("Wide", false);
  Run(1);
  // No camera is active, so the view stays where Wide left it, and the next blend starts there.
  EXPECT_THAT(_view.Position(), IsNear(Vec3(0, 2, 98)));

  _level->Find("Side")->SetLocalPosition({8, 20, 0});
  Switch("Side", true);
  EXPECT_TRUE(_brain->IsBlending());
  Run(1.05);
  // Side was raised by 12 while off. It keeps its pitch of 45, although that no longer points at
  // the level's origin.
  EXPECT_THAT(_view.Rotation(), IsNear(Euler(45, -90, 0)));
}

}  // namespace
}  // namespace gc
