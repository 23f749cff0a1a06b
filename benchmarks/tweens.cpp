// What a frame's logic costs with a thousand objects that each move and turn.

#include <chrono>

#include "engine/application.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kFrames = 2000;

}  // namespace

int main() {
  using namespace gc;

  Application application({.seed = 1});
  SceneObject& group = Scene::Create("Group");
  for (int i = 0; i < kObjects; ++i) {
    SceneObject& object = Scene::Create("Object", group);
    // Durations run from 1 second to 1.999, so the objects drift apart instead of all turning back
    // in the same frame.
    Tween::Move(object, Vec3(i, 1, 0), 1 + i * 0.001f).SetLoops(Tween::kForever, LoopType::Yoyo);
    Tween::LocalRotate(object, Vec3(0, 90, 0), 2).SetEase(Ease::InOutSine).SetLoops(Tween::kForever);
  }

  std::vector<double> milliseconds;
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    // A fixed step keeps the work alike on fast and slow machines: 2000 frames make about 33
    // seconds of game time.
    application.Tick(1.0 / 60);
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }

  // Sorted so that index 1000 is the median and index 1980 the 99th percentile.
  std::ranges::sort(milliseconds);
  fmt::print("{} objects with two tweens each: {:.3f} ms a frame (median), {:.3f} ms (99th percentile)\n",
             kObjects, milliseconds[kFrames / 2], milliseconds[kFrames * 99 / 100]);
  // Errors counted during the run make the process fail, even though the times were printed.
  return Errors::Count() == 0 ? 0 : 1;
}
