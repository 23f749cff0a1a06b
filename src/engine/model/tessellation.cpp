#include "engine/model/tessellation.h"

#include <algorithm>
#include <cmath>

namespace gc::model {
namespace {

// Sides grow with the root of the radius, which keeps the gap between a polygon and its circle about
// constant.
constexpr float kSidesAtUnitRadius = 46;
constexpr float kFewestSides = 4;
constexpr float kMostSides = 32;
/// Fewer sides that a recipe gives are a shape of their own rather than a circle.
constexpr int kFewestRoundSides = 8;

float CircleSides(const Tessellation& tessellation, float radius) {
  const float bySize = std::min(kSidesAtUnitRadius * std::sqrt(radius * tessellation.scale), kMostSides);
  return std::max(bySize * tessellation.detail, kFewestSides);
}

int Share(float circleSides, float degrees) {
  return std::max(1, static_cast<int>(std::lround(circleSides * degrees / 360)));
}

}  // namespace

int Choices::Decide(int proposal) {
  if (_next == _taken.size()) _taken.push_back(proposal);
  return _taken[_next++];
}

void Choices::Rewind() { _next = 0; }

int Tessellation::Sides(float radius, float degrees) const {
  // An even count makes a shape reach its full width on both sides.
  const float circleSides = sides > 0 ? std::max(std::round(static_cast<float>(sides) * sidesScale),
                                                 static_cast<float>(std::min(sides, kFewestRoundSides)))
                                      : 2 * std::round(CircleSides(*this, radius) / 2);
  return choices.Decide(Share(circleSides, degrees));
}

int Tessellation::Steps(float radius, float degrees) const {
  return choices.Decide(Share(CircleSides(*this, radius), degrees));
}

}  // namespace gc::model
