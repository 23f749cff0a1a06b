// What a frame of a busy shop costs to draw: shelves of still jars, and two dozen things that move.

#include "engine/application.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl_context.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace gc {
namespace {

constexpr IVec2 kWindow{540, 1080};
constexpr int kFrames = 200;
// Changing this means changing kRoom too: its boards repeat 5 times, 0.4 apart, and Run places the
// jars by the same step.
constexpr int kShelves = 5;
constexpr int kJarsOnShelf = 12;
constexpr int kMovers = 24;

constexpr std::string_view kRoom = R"(
StaticScenery:
MeshRenderer:
  model:
    - {box: [0.49, 0.1, 0.49], at: [0, -0.05, 0], grid: {count: [12, 1, 12], step: [0.5, 0, 0.5]}, colors: [cream, mint]}
    - {box: [8, 8, 0.1], at: [0, 3, 2.4], color: mint}
    - {box: [3, 0.05, 0.5], round: 0.02, at: [0, 0.97, 2.1], repeat: {count: 5, step: [0, 0.4, 0]}, color: wood}
    - {box: [3, 1, 1], round: 0.05, at: [0, 0.5, 0], color: wood, material: satin}
)";
constexpr std::string_view kJar = R"(
MeshRenderer:
  model:
    - {sphere: 0.07, sides: 18, at: [0, 0.08, 0], color: leaf}
    - {cylinder: [0.085, 0.04], round: 0.01, at: [0, 0.2, 0], color: coral, material: glossy}
    - {cylinder: [0.09, 0.18], round: 0.02, base: true, material: glass}
)";
constexpr std::string_view kMover =
    "MeshRenderer: {model: {sphere: 0.08, sides: 20, color: grape, material: glossy}}";

/// Like the game's counters and hints: small pictures, each with another texture than the last.
class Icons : public ScreenLayer {
 public:
  // Lays 40 squares out in 8 columns and 5 rows: number 11 falls in column 3, row 1, so its first
  // corner is at (390, 130). Neighbours alternate between the two textures, so no two quads in a
  // row share one.
  void Paint(Painter& painter) override {
    constexpr int kCount = 40;
    constexpr float kSide = 130;
    for (int i = 0; i < kCount; ++i) {
      const auto corner = [&](Vec2 uv) { return FlatVertex{{(Vec2(i % 8, i / 8) + uv) * kSide, 0}, uv}; };
      painter.Quads(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                    {.texture = &_textures[i % 2]});
    }
  }

 private:
  std::array<Texture, 2> _textures{Texture(64, 64), Texture(64, 64)};
};

Template<> Parse(std::string_view yaml) {
  return Template<>(Asset<TemplateTree>::FromNode(Node::ParseYaml(yaml, "benchmark")));
}

// Draws kFrames frames and prints two kinds of time. The wall clock runs around the drawing alone,
// while the processor time spans the whole loop, the calls to `move` included, and adds up the
// work of all threads, so it can exceed the median.
void Measure(std::string_view name, const std::function<void(float seconds)>& move) {
  std::vector<double> times;
  const std::clock_t processorStart = std::clock();
  for (int frame = 0; frame < kFrames; ++frame) {
    // The scene's time advances by a sixtieth of a second a frame however long drawing takes, so
    // each run shows the same poses, from 0 to 199/60, about 3.3 seconds.
    move(static_cast<float>(frame) / 60);
    const auto start = std::chrono::steady_clock::now();
    Render::ToNowhere(kWindow);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const double processor =
      1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC / kFrames;
  // The percentiles below are picked by index, which needs sorted times. Of 200 frames they take
  // index 100 and index 197, which leaves two slower frames above the 99th percentile.
  std::ranges::sort(times);
  const Render::Stats stats = Render::LastStats();
  fmt::print(
      "{:14} median {:5.1f} ms, p99 {:5.1f} ms, all cores {:5.1f} ms; {} triangles, {} for shadows, {} "
      "draws\n",
      name, times[kFrames / 2], times[kFrames * 99 / 100 - 1], processor, stats.triangles,
      stats.shadowTriangles, stats.draws);
}

void Run() {
  // Declared before the application, so that it is destroyed after it.
  const std::unique_ptr<GlContext> context = GlContext::Offscreen();
  const Application application({.seed = 1});

  const Ref<SceneObject> room = Parse(kRoom).Instantiate();
  const Template<> jar = Parse(kJar);
  for (int shelf = 0; shelf < kShelves; ++shelf) {
    for (int place = 0; place < kJarsOnShelf; ++place) {
      // The product works axis by axis: the last jar of the top shelf stands at x = -1.1 + 11 *
      // 0.2 = 1.1 and y = 1 + 4 * 0.4 = 2.6, with z left at 2.1.
      jar.Instantiate({room, Vec3(-1.1f, 1, 2.1f) + Vec3(place, shelf, 0) * Vec3(0.2f, 0.4f, 0)});
    }
  }
  const Template<> mover = Parse(kMover);
  SceneObject& carousel = Scene::Create("Carousel");
  for (int i = 0; i < kMovers; ++i) {
    // The movers stand 15 degrees apart, in turn on an outer and an inner ring.
    const Vec3 outward = Euler(0, 360.f * static_cast<float>(i) / kMovers, 0) * kForward;
    mover.Instantiate({carousel, outward * (i % 2 == 0 ? 0.4f : 0.25f) + Vec3(0, 1.1f, 0)});
  }
  SceneObject& eye = Scene::Create("Camera");
  eye.Add<Camera>();
  const auto aim = [&](float sway) {
    eye.SetPosition({sway, 2.6f, -2.4f});
    eye.LookAt({0, 1.2f, 1});
  };
  aim(0);

  Measure("still", [](float) {});
  // Only the parent is turned, and its 24 children go with it. It keeps its last angle for the
  // measurements that follow.
  Measure("things move", [&](float seconds) { carousel.SetEulerAngles({0, seconds * 90, 0}); });
  SceneObject& icons = Scene::Create("Icons");
  icons.Add<Icons>();
  Measure("under icons", [](float) {});
  // Without this the last measurement would include the icons as well.
  icons.SetActive(false);
  Measure("camera moves", [&](float seconds) { aim(std::sin(seconds * 2)); });
}

}  // namespace
}  // namespace gc

int main() { gc::Run(); }
