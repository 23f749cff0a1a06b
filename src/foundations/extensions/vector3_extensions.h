#pragma once

#include "engine/math/math.h"

namespace gc::SarovinExtensions::Vector3Extensions {

/// No axis differs by more than `allowedDifference`.
inline bool ApproximatelyWithDifference(Vec3 a, Vec3 b, float allowedDifference) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(allowedDifference)));
}

/// No axis differs by more than that fraction of `a`. Where `a` is not positive, only an exact match will do.
inline bool ApproximatelyWithPercentage(Vec3 a, Vec3 b, float percentage) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::max(a * percentage, 0.0f)));
}

}  // namespace gc::SarovinExtensions::Vector3Extensions
