#pragma once

#include <array>

#include "engine/content/fields.h"
#include "engine/math/geometry.h"

namespace gc {

/// How a camera projects.
struct Lens {
  bool orthographic = false;
  float fieldOfView = 60;      ///< Degrees from the bottom of the view to its top.
  float orthographicSize = 5;  ///< Half the view's height.
  float nearClip = 0.1f;
  float farClip = 200;

  /// A component calls this from its own `Describe` to have the fields as its own.
  void Describe(Fields& fields);
  /// Half the view's height at a distance.
  float HalfHeightAt(float distance) const;
  bool operator==(const Lens&) const = default;
};

/// A lens at a place: what one pass of drawing sees.
class View {
 public:
  View(Vec3 position, Quat rotation, const Lens& lens, float aspect);

  Vec3 Position() const { return _position; }
  Quat Rotation() const { return _rotation; }
  Vec3 Forward() const { return _forward; }
  const Lens& GetLens() const { return _lens; }
  const Mat4& Projection() const { return _projection; }
  const Mat4& ViewProjection() const { return _viewProjection; }

  /// How far in front of the eye a point is.
  float DepthOf(Vec3 point) const { return Dot(point - _position, _forward); }
  /// A viewport point runs from (0, 0) at the bottom left to (1, 1); its z is its depth.
  Vec3 ToViewport(Vec3 world) const;
  Vec3 FromViewport(Vec3 point) const;
  /// False only when nothing of the box is in view.
  bool Sees(const Bounds& box) const;

 private:
  Vec2 HalfSizeAt(float distance) const { return Vec2(_aspect, 1) * _lens.HalfHeightAt(distance); }

  Vec3 _position;
  Quat _rotation;
  Vec3 _forward;
  Lens _lens;
  float _aspect;
  Mat4 _projection;
  Mat4 _viewProjection;
  std::array<Vec4, 6> _planes;
};

}  // namespace gc
