/*
 * Maps the engine's raw draws to numbers with plain arithmetic, and builds points and rotations on
 * those numbers. How many draws a call takes, and in what order, is part of what a seed replays.
 */
#include "engine/core/random.h"

#include "engine/core/global.h"

namespace gc {
namespace {

Global<RandomGenerator> generator;

template <class Vector>
Vector InsideUnitBall(RandomGenerator& random) {
  // Points outside the ball are drawn again, which keeps the rest evenly spread; the number of
  // draws therefore varies.
  Vector point;
  do {
    for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = random.Range(-1.0f, 1.0f);
  } while (glm::dot(point, point) > 1);
  return point;
}

}  // namespace

float RandomGenerator::Value() {
  constexpr std::uint32_t kLargest = (1U << 24) - 1;  // All that a float holds exactly.
  return static_cast<float>(_engine() & kLargest) / kLargest;
}

float RandomGenerator::Range(float min, float max) { return std::lerp(min, max, Value()); }

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits, as `max - min` can overflow an int. For [-2, 3) the span is 5, and a draw of
  // 2^31 gives -2 + 2 = 0.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>((_engine() * span) >> 32));
}

Vec2 RandomGenerator::InsideUnitCircle() { return InsideUnitBall<Vec2>(*this); }
Vec3 RandomGenerator::InsideUnitSphere() { return InsideUnitBall<Vec3>(*this); }

Vec3 RandomGenerator::OnUnitSphere() {
  // An even height gives an even spread over the sphere's surface.
  const float height = Range(-1.0f, 1.0f);
  const float turn = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

Quat RandomGenerator::Rotation() {
  const auto point = InsideUnitBall<Vec4>(*this);
  return glm::normalize(Quat(point.w, point.x, point.y, point.z));
}

RandomGenerator& Random::Generator() { return *generator; }

}  // namespace gc
