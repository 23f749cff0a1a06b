#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/view.h"

namespace gc::gpu {

/// The opaque rectangles of one picture, and what they hide.
class Occlusion {
 public:
  Occlusion() = default;
  /// The normal of each rectangle's corners, by the right-hand rule, points to the side it hides from. One
  /// that the picture does not hold whole in depth, or sees from behind or edge on, hides nothing.
  Occlusion(const View& view, std::span<const std::array<Vec3, 4>> rectangles);

  /// Whether the box lies wholly behind one rectangle, and within its outline in the picture.
  bool Hides(const Bounds& box) const;

 private:
  struct Rectangle {
    std::array<Vec2, 4> outline;  ///< In the picture, from -1 to 1, anticlockwise.
    Vec3 normal;                  ///< Towards the eye.
    float offset;                 ///< The plane is where dot(normal, point) + offset is 0.
  };

  Mat4 _toPicture;
  std::vector<Rectangle> _rectangles;
};

}  // namespace gc::gpu
