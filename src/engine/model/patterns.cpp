/*
 * Works out where the copies of a part stand: each pattern gives a matrix and a colour number per
 * copy, and Vary then unsettles a finished list in place. Random draws come from a generator
 * seeded by the caller, so equal settings give equal copies.
 */
#include "engine/model/patterns.h"

#include <cmath>
#include <random>

#include "engine/model/surface.h"

namespace gc::model {
namespace {

/// Draws that depend on the seed alone: the standard fixes the engine's output, but not that of its
/// distributions.
class Dice {
 public:
  explicit Dice(int seed) : _engine(static_cast<uint32_t>(seed)) {}

  /// From -1 to 1.
  float Signed() { return static_cast<float>(_engine()) / static_cast<float>(std::mt19937::max()) * 2 - 1; }
  // Braces fix the order of the three draws, x first; as arguments in parentheses their order
  // would be unspecified.
  Vec3 InCube() { return {Signed(), Signed(), Signed()}; }

  Vec3 InBall() {
    Vec3 point = InCube();
    while (glm::length(point) > 1) point = InCube();
    return point;
  }

 private:
  std::mt19937 _engine;
};

/// A spiral of golden-angle steps covers a sphere evenly with any number of points.
Mat4 OnShell(int index, int count, Vec3 radii, int seed) {
  constexpr float kGoldenAngle = 2.39996323f;
  // The middles of equal bands of height, which hold equal areas of a sphere: 4 points get 0.75,
  // 0.25, -0.25 and -0.75.
  const float y = 1 - (2 * static_cast<float>(index) + 1) / static_cast<float>(count);
  const float heading = kGoldenAngle * static_cast<float>(index) + static_cast<float>(seed);
  const float across = std::sqrt(1 - y * y);
  const Vec3 direction(across * std::sin(heading), y, across * std::cos(heading));
  const Vec3 outward = Direction(direction / glm::max(radii, 1e-6f));
  return Placement(direction * radii,
                   glm::degrees(Vec3(std::acos(glm::clamp(outward.y, -1.0f, 1.0f)), heading, 0)));
}

}  // namespace

Mat4 Placement(Vec3 at, Vec3 turn, Vec3 scale) { return Compose(at, Euler(turn), scale); }

Copies Row(int count, Vec3 step, Vec3 turn, float scale) {
  Copies copies;
  for (int i = 0; i < count; ++i) {
    const auto times = static_cast<float>(i);
    copies.push_back({Placement(step * times, turn * times, Vec3(std::pow(scale, times))), i});
  }
  return copies;
}

Copies Grid(glm::ivec3 counts, Vec3 step) {
  // Centres the grid on the origin: 4 copies along an axis stand from -1.5 to 1.5 steps.
  const Vec3 middle = Vec3(counts - 1) / 2.0f;
  Copies copies;
  for (int z = 0; z < counts.z; ++z) {
    for (int y = 0; y < counts.y; ++y) {
      for (int x = 0; x < counts.x; ++x)
        copies.push_back({Placement((Vec3(x, y, z) - middle) * step), x + y + z});
    }
  }
  return copies;
}

Copies Ring(int count, float radius, float arc, int axis) {
  const bool isFan = arc < 360 && count > 1;
  // A fan has a copy at both ends and is centred on 0: 3 copies over 90 degrees stand at -45, 0
  // and 45. A full circle leaves out its end, which would fall on the first copy.
  const float step = arc / static_cast<float>(isFan ? count - 1 : count);
  const Mat4 outward = Placement(axis == 1 ? Vec3(0, 0, radius) : Vec3(0, radius, 0));
  Copies copies;
  for (int i = 0; i < count; ++i) {
    Vec3 turn(0);
    turn[axis] = step * static_cast<float>(i) - (isFan ? arc / 2 : 0);
    copies.push_back({Placement(Vec3(0), turn) * outward, i});
  }
  return copies;
}

Copies Scatter(int count, Region region, Vec3 size, int seed) {
  Dice dice(seed);
  Copies copies;
  for (int i = 0; i < count; ++i) {
    if (region == Region::Shell) {
      copies.push_back({OnShell(i, count, size, seed), i});
    } else {
      // The cube is 2 wide, so a box given by its sides needs half of it, while a ball is given by
      // its radii.
      copies.push_back({Placement(size * (region == Region::Box ? dice.InCube() / 2.0f : dice.InBall())), i});
    }
  }
  return copies;
}

Copies Spots(const std::vector<Vec3>& spots) {
  Copies copies;
  for (const Vec3& spot : spots) copies.push_back({Placement(spot), static_cast<int>(copies.size())});
  return copies;
}

void Vary(Copies& copies, const Variation& variation) {
  Dice dice(~variation.seed);  // Not the draws of a scatter with the same seed.
  for (Copy& copy : copies) {
    const Vec3 at = dice.InCube() * variation.at;
    const Vec3 turn = dice.InCube() * variation.turn;
    // Multiplied on the right, the change acts in the copy's own space, before the pattern places
    // it. Each copy takes 8 draws whatever the amounts, so altering one amount does not reshuffle
    // the rest.
    copy.matrix *= Placement(at, turn, Vec3(1 + dice.Signed() * variation.scale));
    copy.shade = 1 + dice.Signed() * variation.shade;
  }
}

}  // namespace gc::model
