/*
 * Turns one Shot into a picture, working on the scene of the running application. Take loads the
 * content before it looks up objects by name, lets time pass, and only then chooses the viewpoint
 * and the picture's size. Content without a viewpoint of its own goes through Frame, which
 * measures the meshes and changes the eye and lens that Take handed it. The lens is a copy until
 * Take sets it on the camera, just before drawing.
 */
#include "stage.h"

#include "engine/application.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace gc::preview {
namespace {

constexpr IVec2 kScreenSize{540, 1080};
constexpr IVec2 kFramedSize{640, 640};
constexpr float kFrame = 1.f / 60;
constexpr float kFramingFieldOfView = 28;
constexpr float kFramingMargin = 1.08f;
constexpr std::string_view kFloor = "{plane: [1, 1], color: '#F1E3C8'}";

void Load(const std::string& path) {
  // The order decides when a path fits several kinds: a scene wins over a template, and a template
  // over a model.
  if (!Content::Locate(path, ".scene.yaml").empty()) {
    Scene::Load(path);
  } else if (Template<>::Exists(path)) {
    Template<>::Load(path).Instantiate();
  } else if (Asset<Model>::Exists(path)) {
    Scene::Create("Model").Add<MeshRenderer>().SetModel(Asset<Model>::Load(path));
  } else {
    Fail("there is no scene, template or model '{}'", path);
  }
}

SceneObject& Named(const std::string& name) {
  const Ref<SceneObject> object = Scene::FindObject(name);
  if (!object) Fail("there is no object '{}'", name);
  return *object;
}

Lens LensOf(const SceneObject& object) {
  // A virtual camera wins over a plain one. An object with neither gives a default lens, so any
  // object can serve as a viewpoint.
  if (const Ref<VirtualCamera> camera = object.Get<VirtualCamera>()) return camera->GetLens();
  if (const Ref<Camera> camera = object.Get<Camera>()) return camera->GetLens();
  return {};
}

std::vector<Vec3> Vertices() {
  std::vector<Vec3> points;
  for (const Ref<MeshRenderer>& renderer : Scene::FindAll<MeshRenderer>()) {
    if (!renderer->GetModel() || !renderer->IsEnabled()) continue;
    for (const Vertex& vertex : renderer->GetModel()->Mesh().vertices) {
      points.push_back(renderer->Object().TransformPoint(vertex.position));
    }
  }
  return points;
}

/// Stands the camera so that all meshes just fill the picture, and lays a floor under them.
void Frame(const Shot& shot, float aspect, SceneObject& eye, Lens& lens) {
  std::vector<Vec3> points = Vertices();
  // With no mesh to measure, a cube of side 2 round the origin stands in, which keeps the distance
  // and the clip planes above zero.
  if (points.empty()) points = {Vec3(-1), Vec3(1)};
  Bounds bounds;
  for (const Vec3& point : points) bounds.Include(point);

  const Quat rotation = Euler(shot.pitch, -shot.turn, 0);
  lens.fieldOfView = shot.fieldOfView.value_or(kFramingFieldOfView);
  // Half the width and height seen at distance 1, reduced by the margin so that the subject stops
  // short of the picture's edges.
  const Vec2 spread = Vec2(aspect, 1) * lens.HalfHeightAt(1) / kFramingMargin;
  float distance = 0;
  for (const Vec3& point : points) {
    const Vec3 local = Inverse(rotation) * (point - bounds.Center());
    // A point at depth z from the centre lies distance + z from the eye, so it fits when |x| <=
    // spread.x * (distance + z). Solved for distance, x = 1 and spread.x = 0.25 need 5 at z = -1
    // but only 3 at z = 1. The largest need over both axes and all points wins.
    distance =
        std::max({distance, std::abs(local.x) / spread.x - local.z, std::abs(local.y) / spread.y - local.z});
  }
  eye.SetRotation(rotation);
  eye.SetPosition(bounds.Center() - eye.Forward() * distance);
  // Clip planes follow the distance, so small and huge subjects are treated alike: a distance of 5
  // gives 0.25 and 100.
  lens.nearClip = distance / 20;
  lens.farClip = distance * 20;

  // Created after the vertices were gathered, so the floor does not count towards the bounds that
  // it is placed by.
  SceneObject& floor = Scene::Create("Floor");
  floor.SetPosition({bounds.Center().x, bounds.min.y, bounds.Center().z});
  floor.SetLocalScale(distance * 20);
  floor.Add<MeshRenderer>().SetModel(Asset<Model>::FromNode(Node::ParseYaml(kFloor, "the preview's floor")));

  const Vec3 size = bounds.Size();
  fmt::print("{}: {:.3g} x {:.3g} x {:.3g}\n", shot.path, size.x, size.y, size.z);
}

}  // namespace

Image Take(const Shot& shot) {
  Screen::FitTo(shot.size.value_or(kScreenSize));
  Load(shot.path);
  for (const std::string& name : shot.shown) Named(name).SetActive(true);
  for (const std::string& name : shot.hidden) Named(name).SetActive(false);
  // The <= runs one tick more than the time asks for: 0 seconds gives one tick and 1 second gives
  // 61, so content is ticked at least once before it is drawn.
  for (int frame = 0; frame <= RoundToInt(shot.seconds / kFrame); ++frame)
    Application::Current().Tick(kFrame);

  const bool isAimed = shot.from || !shot.camera.empty();
  // Must be asked before the fallback camera is created below, as the scene's lack of a main
  // camera is what calls for framing.
  const bool isFramed = !isAimed && !Camera::Main();
  const bool isLayerAlone = isFramed && Scene::Find<ScreenLayer>() && Scene::Find<ScreenLayer>()->OnScreen();
  const IVec2 size = shot.size.value_or(isFramed && !isLayerAlone ? kFramedSize : kScreenSize);
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);

  Ref<Camera> camera = Camera::Main();
  if (!camera) camera = Scene::Create("Camera").Add<Camera>();
  SceneObject& eye = camera->Object();
  Lens lens = camera->GetLens();
  if (!shot.camera.empty()) {
    const SceneObject& model = Named(shot.camera);
    lens = LensOf(model);
    eye.SetPosition(model.Position());
    eye.SetRotation(model.Rotation());
  }
  // These override the pose and lens copied from the named object. The position comes before
  // LookAt, since the direction depends on where the eye stands.
  if (shot.from) eye.SetPosition(*shot.from);
  if (shot.at) eye.LookAt(*shot.at);
  if (shot.fieldOfView) {
    lens.orthographic = false;
    lens.fieldOfView = *shot.fieldOfView;
  }
  if (isFramed && !isLayerAlone) Frame(shot, aspect, eye, lens);
  camera->SetLens(lens);

  // The size may differ from the screen fitted at the start: a framed model defaults to 640 by 640
  // against a screen of 540 by 1080, and is then drawn through the camera instead of as a whole
  // screen.
  const bool isScreenShaped = Render::Letterbox(size).Size() == Vec2(size);
  Image picture = isScreenShaped ? Render::ToImage(size.x, size.y) : Render::ThroughCamera(*camera, size);
  fmt::print("{}: {} triangles in view, {} draws\n", shot.path, Render::LastStats().triangles,
             Render::LastStats().draws);
  return picture;
}

}  // namespace gc::preview
