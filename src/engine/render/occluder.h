#pragma once

#include "engine/render/drawable.h"

namespace gc {

/// A rectangle in its object's xy plane that nothing behind shows through, lying on the opaque mesh of the
/// nearest mesh renderer on or above its object: what is wholly behind it in a picture is left out. It is
/// seen from the side that `facing` gives along z (1 or -1), as a mesh's faces are, and counts only while
/// that renderer is on and its tint is opaque.
class Occluder final : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void AddTo(DrawList& list) override;

 private:
  Vec2 _size{1, 1};
  Vec3 _center;
  float _facing = 1;
};

}  // namespace gc
