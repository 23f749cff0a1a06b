// What a physics step costs while 100 pieces of 2 cm are tipped from a jar, and once they sleep.

#include <ctime>
#include <numeric>

#include "engine/application.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace {

using namespace gc;

/// Prints the processor time of each step, which a busy machine does not stretch.
void Measure(Application& application, std::string_view what, float seconds) {
  std::vector<double> milliseconds;
  for (float time = 0; time < seconds; time += Clock::kPhysicsStep) {
    const std::clock_t start = std::clock();
    application.Tick(Clock::kPhysicsStep);
    milliseconds.push_back(1000.0 * (std::clock() - start) / CLOCKS_PER_SEC);
  }
  const double mean = std::reduce(milliseconds.begin(), milliseconds.end()) / milliseconds.size();
  fmt::print("{:9} {:.3f} ms a step (mean), {:.3f} ms (worst)\n", what, mean, std::ranges::max(milliseconds));
}

}  // namespace

int main() {
  Application application({.seed = 1});
  const Ref<SceneObject> jar = Template<>::Load("Samples/Pour").Instantiate()->Find("Jar");
  const Template<> piece = Template<>::Load("Samples/Piece");
  for (int i = 0; i < 100; ++i) {
    const Vec3 place = Vec3(i % 4 - 1.5f, i / 16 + 1, i / 4 % 4 - 1.5f) * 0.026f;
    piece.Instantiate({.position = jar->Position() + place});
  }

  Measure(application, "filling", 2);
  Tween::Rotate(jar, Vec3(0, 0, 130), 2).SetEase(Ease::InOutSine);
  Measure(application, "pouring", 3);
  Measure(application, "settling", 5);
  Measure(application, "asleep", 2);
  return Errors::Count() == 0 ? 0 : 1;
}
