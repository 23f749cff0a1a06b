#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace gc::model {

/// One appearance of a part.
struct Copy {
  Mat4 matrix{1};
  int colorIndex = 0;
  float shade = 1;
};

using Copies = std::vector<Copy>;

/// Where scattered copies go.
enum class Region { Box, Ball, Shell };

/// The most by which a copy differs from the others, either way.
struct Variation {
  Vec3 at{0};
  Vec3 turn{0};
  float scale = 0;
  float shade = 0;
  int seed = 0;
};

/// Scales, then turns by Euler degrees, then moves.
Mat4 Placement(Vec3 at, Vec3 turn = Vec3(0), Vec3 scale = Vec3(1));

Copies Row(int count, Vec3 step, Vec3 turn, float scale);
Copies Grid(glm::ivec3 counts, Vec3 step);
Copies Ring(int count, float radius, float arc, int axis);
/// `size` is a box's sides, or the radii of a ball or shell.
Copies Scatter(int count, Region region, Vec3 size, int seed);
Copies Spots(const std::vector<Vec3>& spots);
void Vary(Copies& copies, const Variation& variation);

}  // namespace gc::model
