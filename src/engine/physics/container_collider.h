#pragma once

#include "engine/physics/collider.h"

namespace gc {

/// A hollow cup or tray. Its measures are those of the room inside, with `Center` in the middle of the floor.
/// Floor and walls grow outwards from there, so they may be much thicker than the model's.
///
/// A round one's floor is a disc, unless it is made of boxes: a square with a slab on each side, which stay
/// within the walls. Pieces meet boxes at a fraction of the cost, and a heavy pile that a few substeps cannot
/// hold up presses into a disc until it falls through, but not into boxes. What lies on a seam between two
/// boxes touches both.
class ContainerCollider : public Collider {
 public:
  enum class Shape { Round, Box };

  void Describe(Fields& fields) override;

 private:
  std::vector<ConvexPart> MakeParts(Vec3 scale) const override;
  /// Covers the circle within `inner` of the middle, and reaches no further than `outer`.
  static std::vector<ConvexPart> BoxFloor(float inner, float outer, float thickness);

  Shape _shape = Shape::Round;
  Vec3 _size{1};        ///< Width, height and depth at the floor. A round one is as deep as it is wide.
  float _flare = 1;     ///< The width at the rim over the width at the floor.
  float _wall = 0.03f;  ///< Thickness.
  bool _boxFloor = false;
};

}  // namespace gc
