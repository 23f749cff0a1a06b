#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace gc {

class NavMeshAgent;

namespace JXToolbox::Extensions::VectorExtensions {

inline Vec3 Multiply(Vec3 vec1, Vec3 vec2) { return vec1 * vec2; }

template <class List, class Converter>
std::vector<Vec3> ToPoints(const List& list, Converter toVector3Converter) {
  std::vector<Vec3> points;
  for (const auto& element : list) points.push_back(toVector3Converter(element));
  return points;
}

/// The index of the nearest point, the first of equally near ones; -1 for no points.
int Closest(Vec3 position, std::span<const Vec3> points);
template <class List, class Converter>
int Closest(Vec3 position, const List& list, Converter toVector3Converter) {
  return Closest(position, ToPoints(list, toVector3Converter));
}

/// The mean. Fails for no points.
Vec3 MidPoint(std::span<const Vec3> points);
template <class List, class Converter>
Vec3 MidPoint(const List& list, Converter toVector3Converter) {
  return MidPoint(ToPoints(list, toVector3Converter));
}

float HorizontalDistance(Vec3 first, Vec3 second);
/// The horizontal distance between the two, negative unless `vector2` lies farther from `origin`.
float SignedDiference(Vec3 origin, Vec3 vector1, Vec3 vector2);
/// The point `distance` short of `target` on the way from `position`.
Vec3 PointTo(Vec3 target, Vec3 position, float distance);
/// The point `distance` short of `target` on the last leg of the agent's path, or the start of that leg when
/// there is no path to that point. Nothing when the agent is switched off or has no path.
std::optional<Vec3> AgentPointTo(Vec3 target, const NavMeshAgent& agent, float distance);
/// The length of the line through the points.
float Distance(std::span<const Vec3> points);
/// Shows that line in the debug view for `duration` seconds.
void DrawPath(std::span<const Vec3> points, Color color, float duration);

Vec3 GetRandomPoint(const Bounds& bounds, float y);
Vec3 GetRandomPoint(const Bounds& bounds);
/// From x to y, both included.
int Random(glm::ivec2 range);
float Random(Vec2 range);
Vec3 RandomAroundPoint(Vec3 point, Vec3 range, Vec3 offset = {});
Vec3 RandomOffset(Vec2 range);

/// Halves go to the even neighbour.
inline glm::ivec2 ToInt(Vec2 vector) { return {RoundToInt(vector.x), RoundToInt(vector.y)}; }
inline glm::ivec3 ToInt(Vec3 vector) { return {ToInt(Vec2(vector)), RoundToInt(vector.z)}; }

inline Vec3 RotateAround(Vec3 vector, Quat rotation, Vec3 pivot) {
  return rotation * (vector - pivot) + pivot;
}
inline Vec3 RotateAround(Vec3 vector, Vec3 degrees, Vec3 pivot) {
  return RotateAround(vector, Euler(degrees), pivot);
}
inline Vec3 RotateAround(Vec3 vector, float x, float y, float z, Vec3 pivot) {
  return RotateAround(vector, Euler(x, y, z), pivot);
}

/// A vector at right angles to `vector`, not of length one.
Vec3 Tangent(Vec3 vector);

}  // namespace JXToolbox::Extensions::VectorExtensions

namespace VectorExtensions = JXToolbox::Extensions::VectorExtensions;

}  // namespace gc
