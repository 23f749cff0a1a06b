/*
 * Collects points and triangles, and keeps normals and the order of corners in agreement about
 * which side is out. Builders add points row by row and call `Stitch`, or add faces by index, and
 * then join pieces with `Append`. Whatever flips a surface goes through `TurnInsideOut`, which
 * changes normals and corners together.
 */
#include "engine/model/surface.h"

#include <algorithm>

namespace gc::model {

uint32_t Surface::AddPoint(Vec3 position, Vec3 normal) {
  points.push_back({position, normal});
  return static_cast<uint32_t>(points.size() - 1);
}

void Surface::Stitch(int rows, int columns) {
  // The grid is found by counting back from the end, so no other point may be added before this
  // call.
  const auto first = static_cast<uint32_t>(points.size() - rows * columns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const uint32_t low = first + row * columns + column;
      // Needs at least two rows and two columns, or this divides by zero. The last row and column
      // get their uv here but start no faces.
      points[low].uv = Vec2(columns - 1 - column, row) / Vec2(columns - 1, rows - 1);
      if (row + 1 == rows || column + 1 == columns) continue;

      const uint32_t high = low + columns;
      // For a 2 x 2 grid the faces are (0, 1, 3) and (0, 3, 2).
      AddFace(low, low + 1, high + 1);
      AddFace(low, high + 1, high);
    }
  }
}

void Surface::Append(const Surface& other) {
  // Must be taken before the points are inserted, as it is the index that the first of them will
  // get.
  const auto offset = static_cast<uint32_t>(points.size());
  points.insert(points.end(), other.points.begin(), other.points.end());
  for (Face face : other.faces) {
    for (uint32_t& corner : face.corners) corner += offset;
    faces.push_back(face);
  }
}

void Surface::Transform(const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  const glm::mat3 normalMap = NormalMap(linear);
  for (Point& point : points) {
    point.position = Vec3(matrix * Vec4(point.position, 1));
    point.normal = Direction(normalMap * point.normal);
  }
  // With a negative determinant, `NormalMap` sends normals inward and the faces wind the other
  // way, so both are turned.
  if (glm::determinant(linear) < 0) TurnInsideOut();
}

void Surface::TurnInsideOut() {
  for (Point& point : points) point.normal = -point.normal;
  for (Face& face : faces) std::swap(face.corners[1], face.corners[2]);
}

void Surface::AddBackFaces() {
  // A copy, because `Append` grows the very lists that it would otherwise be reading.
  Surface back = *this;
  back.TurnInsideOut();
  Append(back);
}

void Surface::Facet() {
  std::vector<Point> shared;
  shared.swap(points);
  for (Face& face : faces) {
    // Copies the indices, since the loop below overwrites the corners.
    const auto [a, b, c] = face.corners;
    const Vec3 normal = Direction(
        glm::cross(shared[b].position - shared[a].position, shared[c].position - shared[a].position));
    for (uint32_t& corner : face.corners) {
      points.push_back(shared[corner]);
      points.back().normal = normal;
      corner = static_cast<uint32_t>(points.size() - 1);
    }
  }
}

Bounds Surface::Measure() const {
  Bounds bounds;
  for (const Point& point : points) bounds.Include(point.position);
  return bounds;
}

float Fraction(const Bounds& bounds, Vec3 position, int axis) {
  const float length = bounds.Size()[axis];
  // A flat axis has no length to divide by; each position on it gives 0.
  return length > 0 ? (position[axis] - bounds.min[axis]) / length : 0;
}

glm::mat3 NormalMap(const glm::mat3& map) {
  // These cross products are the inverse transpose times the determinant, without the division.
  // Scaling by (2, 3, 0) still carries (0, 0, 1) to (0, 0, 6).
  return {glm::cross(map[1], map[2]), glm::cross(map[2], map[0]), glm::cross(map[0], map[1])};
}

}  // namespace gc::model
