#pragma once

#include <optional>

#include "engine/math/math.h"

namespace gc {

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Of length one.

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 normal = kUp;
  Vec3 point;  ///< Any point on it.

  /// How far along the ray it is met; nothing when the ray runs beside it or away.
  std::optional<float> Raycast(const Ray& ray) const;
};

/// A box along the axes. It starts empty.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return IsEmpty() ? Vec3() : (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
  /// Half the size.
  Vec3 Extents() const { return Size() * 0.5f; }

  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
  void Include(Vec3 point);
  void Include(const Bounds& other);
  /// The box around this one after it has been moved, turned and scaled.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace gc
