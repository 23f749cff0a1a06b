/*
 * Solves for the crossing point of two lines in space with cross products.
 */
#include "foundations/extensions/math_extensions.h"

namespace gc::JXToolbox::Extensions::MathExtensions {

std::optional<Vec3> TryGetIntersectionPoint(Vec3 origin1, Vec3 direction1, Vec3 origin2, Vec3 direction2) {
  constexpr float kTolerance = 0.0001f;
  const Vec3 between = origin2 - origin1;
  const Vec3 normal = Cross(direction1, direction2);
  const float squaredLength = Dot(normal, normal);
  if (std::abs(Dot(between, normal)) >= kTolerance || squaredLength <= kTolerance) return std::nullopt;

  // From (0, 0, 0) along x, against (2, -1, 0) along y, the quotient is 2 and the point (2, 0, 0).
  return origin1 + direction1 * (Dot(Cross(between, direction2), normal) / squaredLength);
}

}  // namespace gc::JXToolbox::Extensions::MathExtensions
