#pragma once

#include <compare>
#include <memory>

#include "engine/physics/collider.h"

namespace gc {

class Shape;

/// Two colliders, by `PlacedCollider::Id`.
struct ColliderPair {
  ColliderPair(int a, int b) : first(std::min(a, b)), second(std::max(a, b)) {}
  auto operator<=>(const ColliderPair&) const = default;

  int first;
  int second;
};

/// A collider that is switched on, with what is worked out from its object kept until that changes.
class PlacedCollider {
 public:
  PlacedCollider(Collider& collider, int id) : _collider(collider), _id(id) {}

  /// Catches up with the collider and its object.
  void Refresh();

  Collider& Source() const { return _collider; }
  /// Later colliders have higher ones, and one that is switched on again has a new one.
  int Id() const { return _id; }
  /// False while it is doomed or scaled to nothing; it then has no place or shape.
  bool IsPresent() const { return _shape && !_collider.IsDoomed(); }
  bool IsSolid() const { return IsPresent() && !_collider.IsTrigger(); }

  const Pose& Frame() const { return _frame; }
  const Bounds& WorldBounds() const { return _bounds; }
  /// Replaced when its size or scale changes.
  const std::shared_ptr<const Shape>& GetShape() const { return _shape; }
  Layer GetLayer() const { return _collider.Object().GetLayer(); }

  /// As of the last physics step.
  Ref<RigidBody> Body() const { return _body; }
  void SetBody(Ref<RigidBody> body);

  /// Whether what it overlaps may have changed, by its own doing, since `ForgetChanges`.
  bool HasChanged() const { return _hasChanged; }
  void ForgetChanges() { _hasChanged = false; }

 private:
  void RefreshShape();

  Collider& _collider;
  int _id;
  Pose _frame;
  Vec3 _scale;
  Bounds _bounds;
  std::shared_ptr<const Shape> _shape;
  Ref<RigidBody> _body;
  Layer _layer;
  std::uint64_t _placementVersion = 0;
  int _shapeVersion = -1;
  bool _wasTrigger = false;
  bool _hasChanged = true;
};

}  // namespace gc
