#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace gc {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Color color;
};

/// A run of indices that is drawn with one material.
struct MeshSection {
  /// What the recipe calls this material: a built-in finish such as "glass", or a name for the renderer to
  /// fill. Empty for the default.
  std::string slot;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// What each vertex gains at weight 1.
struct BlendShape {
  std::string name;
  std::vector<Vec3> positionOffsets;
  std::vector<Vec3> normalOffsets;
};

/// Triangles in main memory. For a triangle a, b, c the outward normal is `Cross(b - a, c - a)`, which is
/// clockwise seen from outside.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<MeshSection> sections;
  std::vector<BlendShape> blendShapes;
  Bounds bounds;
};

}  // namespace gc
