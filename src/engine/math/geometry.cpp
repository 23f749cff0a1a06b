/*
 * Ray, plane and box tests; an empty box has its limits reversed at infinity, so Include can grow
 * it without a special case.
 */
#include "engine/math/geometry.h"

namespace gc {

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = Dot(normal, ray.direction);
  if (std::abs(approach) < 1e-6f) return std::nullopt;

  // The sign of `approach` cancels out, so a plane is met from either side.
  const float distance = Dot(normal, point - ray.origin) / approach;
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool Bounds::Contains(Vec3 point) const { return Intersects({point, point}); }

// Boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) { Include(Bounds{point, point}); }

void Bounds::Include(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // An empty box reports a centre and size of zero, and would otherwise turn into a point at the
  // matrix's origin.
  if (IsEmpty()) return {};

  Vec3 size;
  // Sums how far each turned edge reaches along each world axis: a unit cube turned 45 degrees
  // about y becomes about 1.41 wide and deep.
  for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * Size()[axis];
  return Around(Vec3(matrix * Vec4(Center(), 1)), size);
}

}  // namespace gc
