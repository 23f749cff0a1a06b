/*
 * Checks how a camera maps world points to the picture and back, which camera counts as the main
 * one, and how a camera with a texture feeds an image. The tests build their objects from YAML
 * with Spawn, then ask the camera itself or read pixels of a drawn picture. The screen is 1080 by
 * 2160, so a view is half as wide as it is high.
 */
#include "engine/render/camera.h"

#include "engine/render/gl_context.h"
#include "engine/render/render.h"
#include "support/engine_test.h"

namespace gc {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ProjectsToScreenPixelsFromTheBottomLeft) {
  const Ref<Camera> camera = Spawn("{position: [0, 0, -10], Camera: {fieldOfView: 90}}").Get<Camera>();
  EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 0}), IsNear(Vec3(540, 1080, 10)));
  // At depth 10, a field of view of 90 degrees reaches 10 units up and 5 sideways, so this is the
  // top right corner.
  EXPECT_THAT(camera->WorldToScreenPoint({5, 10, 0}), IsNear(Vec3(1080, 2160, 10), 0.01f));

  camera->SetLens({.orthographic = true, .orthographicSize = 2});
  // Half the height is 2 and half the width 1: y gives (1 / 2 + 1) / 2 = 0.75, x the left edge,
  // and z the depth 30 + 10.
  EXPECT_THAT(camera->WorldToViewportPoint({-1, 1, 30}), IsNear(Vec3(0, 0.75f, 40)));
}

TEST_F(CameraTest, PointsAndRaysLeadBackToTheWorld) {
  const Ref<Camera> camera =
      Spawn("{position: [1, 4, -6], rotation: [30, -20, 5], scale: 3, Camera: }").Get<Camera>();
  const Vec3 point(0.3f, 0.5f, 1);
  for (const bool orthographic : {false, true}) {
    camera->SetLens({.orthographic = orthographic});
    const Vec3 onScreen = camera->WorldToScreenPoint(point);
    EXPECT_THAT(camera->ScreenToWorldPoint(onScreen), IsNear(point));
    const Ray ray = camera->ScreenPointToRay(onScreen);
    EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point));
  }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstThatIsStillThere) {
  EXPECT_FALSE(Camera::Main());
  SceneObject& first = Spawn("Camera:");
  SceneObject& second = Spawn("Camera:");
  EXPECT_EQ(Camera::Main(), first.Get<Camera>());
  first.Destroy();
  EXPECT_EQ(Camera::Main(), second.Get<Camera>());
}

TEST_F(CameraTest, OneWithATextureShowsInItsImageAndRunsOnlyWhileThatDoes) {
  const auto context = GlContext::Offscreen();
  // Main faces away from the box, so red can reach the picture only through Inset, which draws
  // although it is disabled.
  const SceneObject& root = Spawn(R"(
    children:
      - {name: Inset, position: [0, 0, 97], Camera: {enabled: false, textureSize: 32, background: clear}}
      - {name: Main, rotation: [0, 180, 0], Camera: {background: "#0000FF"}}
      - {position: [0, 1, 100], MeshRenderer: {model: {box: 1, color: "#FF0000", material: glow}}}
      - {Canvas: , children: [{name: Image, CanvasRect: {size: 1080}, RawImage: {camera: Inset}}]})");
  EXPECT_EQ(Camera::Main(), root.Find("Main")->Get<Camera>());

  const Image picture = Render::ToImage(100, 200);
  EXPECT_GT(picture.At(50, 130).r, 200) << "the box, the right way up";
  EXPECT_GT(picture.At(50, 70).b, 200) << "the world shows through";
  EXPECT_LT(picture.At(50, 70).r, 50);

  root.Find("Image")->SetActive(false);
  EXPECT_THAT(Camera::WithTargetTexture(), testing::IsEmpty());
}

TEST_F(CameraTest, RefusesALensThatSeesNothing) {
  EXPECT_THAT([&] { Spawn("Camera: {fieldOfView: 0}"); }, FailsWith("fieldOfView"));
  EXPECT_THAT([&] { Spawn("Camera: {nearClip: 0}"); }, FailsWith("nearClip"));
}

}  // namespace
}  // namespace gc
