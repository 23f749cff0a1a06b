#pragma once

#include <vector>

#include "engine/physics/convex_part.h"
#include "engine/scene/component.h"

namespace gc {

class RigidBody;

/// A shape that bodies hit and casts find. It belongs to the nearest `RigidBody` on or above its object, and
/// follows that object's position, rotation and scale. Scaled to nothing, it meets nothing.
class Collider : public Component {
 public:
  void Describe(Fields& fields) override;

  /// A trigger stops nothing; it reports to `TriggerListener`s.
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }

  /// In the object's space.
  Vec3 Center() const { return _center; }
  void SetCenter(Vec3 center);

  float Friction() const { return _friction; }

  /// The box around it in the world, also while it is switched off.
  Bounds WorldBounds() const;
  /// Empty when it has none.
  Ref<RigidBody> Body() const;

  /// Its pieces, relative to its object's position and rotation; none when it is scaled to nothing.
  std::vector<ConvexPart> Parts() const;
  /// Changes when `Parts` does for another reason than scale.
  int ShapeVersion() const { return _shapeVersion; }

 protected:
  /// The pieces around `Center`, for a scale that is positive on every axis.
  virtual std::vector<ConvexPart> MakeParts(Vec3 scale) const = 0;

  /// Fails, naming the object, unless `value` is finite and above zero.
  void RequirePositive(std::string_view field, Vec3 value) const;
  void RequirePositive(std::string_view field, float value) const { RequirePositive(field, Vec3(value)); }
  void ShapeChanged() { ++_shapeVersion; }

 private:
  void OnEnable() final;
  void OnDisable() final;

  Vec3 _center;
  bool _isTrigger = false;
  float _friction = 0.6f;  ///< Two surfaces rub with the geometric mean of theirs.
  int _shapeVersion = 0;
};

class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  Vec3 Size() const { return _size; }
  void SetSize(Vec3 size);

 private:
  std::vector<ConvexPart> MakeParts(Vec3 scale) const override;

  Vec3 _size{1};
};

/// Stays round: it takes its object's largest scale.
class SphereCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  std::vector<ConvexPart> MakeParts(Vec3 scale) const override;

  float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  void Describe(Fields& fields) override;

 protected:
  std::vector<ConvexPart> MakeParts(Vec3 scale) const override;
  /// The capsule's measures, as a cylinder.
  ConvexPart Rod(Vec3 scale) const;

 private:
  float _radius = 0.5f;
  float _height = 2;  ///< From tip to tip.
  Axis _axis = Axis::Y;
};

/// A capsule with flat ends.
class CylinderCollider : public CapsuleCollider {
 private:
  std::vector<ConvexPart> MakeParts(Vec3 scale) const override { return {Rod(scale)}; }
};

/// The convex hull of a few points.
class ConvexCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  std::vector<ConvexPart> MakeParts(Vec3 scale) const override;

  std::vector<Vec3> _points;
};

}  // namespace gc
