#pragma once

#include "engine/physics/collider.h"

namespace gc {

/// A hollow cup or tray. Its measures are those of the room inside, with `Center` in the middle of the floor.
/// Floor and walls grow outwards from there, so they may be much thicker than the model's.
class ContainerCollider : public Collider {
 public:
  enum class Shape { Round, Box };

  void Describe(Fields& fields) override;

 private:
  std::vector<ConvexPart> MakeParts(Vec3 scale) const override;

  Shape _shape = Shape::Round;
  Vec3 _size{1};        ///< Width, height and depth at the floor. A round one is as deep as it is wide.
  float _flare = 1;     ///< The width at the rim over the width at the floor.
  float _wall = 0.03f;  ///< Thickness.
};

}  // namespace gc
