#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/geometry.h"

namespace gc::model {

/// Triangles on their way to becoming a mesh.
struct Surface {
  struct Point {
    Vec3 position;
    Vec3 normal;
    Vec2 uv{0};
    Vec4 color{1};  ///< Until it is painted, the shade that the paint is multiplied by.
    bool painted = false;
  };

  struct Face {
    std::array<uint32_t, 3> corners;  ///< `cross(b - a, c - a)` points outward.
    int slot = 0;
  };

  uint32_t AddPoint(Vec3 position, Vec3 normal);
  void AddFace(uint32_t a, uint32_t b, uint32_t c) { faces.push_back({{a, b, c}}); }
  /// Covers, and lays a texture over, the last `rows` x `columns` points, which were added row by row.
  /// Seen from outside, rows go up and columns go left.
  void Stitch(int rows, int columns);
  void Append(const Surface& other);

  /// Keeps the outside out, also when the matrix mirrors.
  void Transform(const Mat4& matrix);
  void TurnInsideOut();
  /// Adds the back of every face.
  void AddBackFaces();
  /// Gives every face points of its own, so that it is lit as a facet.
  void Facet();
  Bounds Measure() const;

  std::vector<Point> points;
  std::vector<Face> faces;
};

/// 0 at the low end of an axis of `bounds`, and 1 at the high end.
float Fraction(const Bounds& bounds, Vec3 position, int axis);

/// The direction of `vector`, however short it is; zero for zero.
template <typename Vector>
Vector Direction(Vector vector) {
  const float length = glm::length(vector);
  return length > 1e-20f ? vector / length : Vector(0);
}

/// What carries a normal through the linear map, up to length. Unlike the inverse transpose it exists for a
/// map that flattens.
glm::mat3 NormalMap(const glm::mat3& map);

}  // namespace gc::model
