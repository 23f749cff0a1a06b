/*
 * Computes distances, means, stopping points and random positions. The functions over several
 * points take spans, and templates in the header turn other lists into points before calling them.
 * This namespace has its own Distance and Random, so the engine's are called with gc:: in front.
 */
#include "foundations/extensions/vector_extensions.h"

#include <numeric>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/navmesh/nav_mesh.h"
#include "engine/render/debug_draw.h"

namespace gc::JXToolbox::Extensions::VectorExtensions {

int Closest(Vec3 position, std::span<const Vec3> points) {
  const auto closest =
      std::ranges::min_element(points, {}, [&](Vec3 point) { return gc::Distance(position, point); });
  return closest == points.end() ? -1 : static_cast<int>(closest - points.begin());
}

Vec3 MidPoint(std::span<const Vec3> points) {
  if (points.empty()) Fail("an empty list has no mid point");
  return std::accumulate(points.begin(), points.end(), Vec3()) / static_cast<float>(points.size());
}

float HorizontalDistance(Vec3 first, Vec3 second) {
  return gc::Distance(Vec2(first.x, first.z), Vec2(second.x, second.z));
}

float SignedDiference(Vec3 origin, Vec3 vector1, Vec3 vector2) {
  // With the origin at 0, points at 1 and 4 give 3, and the same points swapped give -3.
  const float distance = HorizontalDistance(vector1, vector2);
  return HorizontalDistance(origin, vector2) > HorizontalDistance(origin, vector1) ? distance : -distance;
}

Vec3 PointTo(Vec3 target, Vec3 position, float distance) {
  // With a target at 10 and a position at 0, a distance of 3 gives 7, and 12 gives -2, beyond the
  // position.
  return target - Normalized(target - position) * distance;
}

std::optional<Vec3> AgentPointTo(Vec3 target, const NavMeshAgent& agent, float distance) {
  NavMeshPath path;
  if (!agent.IsActiveAndEnabled() || !agent.CalculatePath(target, path)) return {};

  // The corner before the last one starts the last leg. It is copied because the second
  // CalculatePath reuses the path.
  const Vec3 corner = path.corners.size() < 2 ? path.corners.front() : path.corners.end()[-2];
  const Vec3 point = PointTo(target, corner, distance);
  return agent.CalculatePath(point, path) ? point : corner;
}

float Distance(std::span<const Vec3> points) {
  float length = 0;
  // Starting at 1 makes the length 0 for a single point as well as for none.
  for (std::size_t i = 1; i < points.size(); ++i) length += gc::Distance(points[i - 1], points[i]);
  return length;
}

void DrawPath(std::span<const Vec3> points, Color color, float duration) {
  for (std::size_t i = 1; i < points.size(); ++i) DebugDraw::Line(points[i - 1], points[i], color, duration);
}

// The draws below stand in braces, which fix their order.

Vec3 GetRandomPoint(const Bounds& bounds, float y) {
  return {gc::Random::Range(bounds.min.x, bounds.max.x), y, gc::Random::Range(bounds.min.z, bounds.max.z)};
}

Vec3 GetRandomPoint(const Bounds& bounds) {
  return {gc::Random::Range(bounds.min.x, bounds.max.x), gc::Random::Range(bounds.min.y, bounds.max.y),
          gc::Random::Range(bounds.min.z, bounds.max.z)};
}

// The engine's upper bound is exclusive, hence the one added: (1, 3) draws 1, 2 or 3.
int Random(glm::ivec2 range) { return gc::Random::Range(range.x, range.y + 1); }

float Random(Vec2 range) { return gc::Random::Range(range.x, range.y); }

Vec3 RandomAroundPoint(Vec3 point, Vec3 range, Vec3 offset) {
  // A point at 5 with range 2 and offset 1 lands between 4 and 8.
  return GetRandomPoint({point - range, point + range}) + offset;
}

Vec3 RandomOffset(Vec2 range) {
  return {gc::Random::Range(-range.x, range.x), gc::Random::Range(-range.y, range.y), 0};
}

Vec3 Tangent(Vec3 vector) {
  // A cross product vanishes when its vectors are parallel, so the longer of the two is kept. A
  // vector along kForward still gets a tangent from kUp.
  const Vec3 acrossForward = Cross(vector, kForward);
  const Vec3 acrossUp = Cross(vector, kUp);
  return Length(acrossForward) > Length(acrossUp) ? acrossForward : acrossUp;
}

}  // namespace gc::JXToolbox::Extensions::VectorExtensions
