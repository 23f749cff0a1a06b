#pragma once

#include <cstdint>

#include "engine/core/lifetime.h"
#include "engine/math/math.h"

namespace gc {

/// Where a `SceneObject` is. "Local" is in its parent's space; all else is in the world's.
/// Setting a value that is not finite raises an `EngineError` and changes nothing.
class Transform : public Tracked {
 public:
  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return Vec3(Matrix()[3]); }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// The length of each own axis in the world, negative where it is mirrored.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Turns `Forward` to a point. Does nothing when that is its own position.
  void LookAt(Vec3 point, Vec3 up = kUp);
  /// Turns about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * Euler(degrees)); }
  /// Orbits a point of the world, turning as it goes.
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  /// From its own space to the world's.
  const Mat4& Matrix() const { return World().matrix; }
  Vec3 TransformPoint(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  /// Changes whenever its place in the world may have, also through a parent.
  std::uint64_t PlacementVersion() const { return World().version; }

 protected:
  void Attach(const Transform* parent, bool keepWorldPlacement);

 private:
  struct WorldPlacement {
    Mat4 matrix;
    Quat rotation;
    Vec3 axisSigns{1};
    std::uint64_t version = 0;
  };

  // World placements are worked out on demand. Every change anywhere takes the next number of one counter, so
  // a placement is stale when it or a parent holds a later number, and need not be checked while the counter
  // rests.
  static inline std::uint64_t _lastChange = 1;

  const WorldPlacement& World() const {
    if (_checkedAt != _lastChange) Refresh();
    return _world;
  }
  void Refresh() const;
  void MarkChanged() { _changedAt = ++_lastChange; }
  void RequireFinite(Vec3 value, const char* what) const;

  const Transform* _parentTransform = nullptr;
  Vec3 _localPosition;
  Quat _localRotation;
  Vec3 _localScale{1};
  std::uint64_t _changedAt = 1;
  mutable std::uint64_t _checkedAt = 0;
  mutable WorldPlacement _world;
};

}  // namespace gc
