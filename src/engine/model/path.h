#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/model/tessellation.h"

namespace gc::model {

/// A line through hand-placed knots: a lathe's profile, an outline or the middle of a tube.
struct Path {
  struct Knot {
    Vec3 position;
    std::optional<float> round;  ///< In place of the path's rounding; 0 also keeps a corner in a smooth path.
  };

  std::vector<Knot> knots;
  float round = 0;  ///< How far from each corner its rounding begins.
  bool smooth = false;
  bool closed = false;
};

struct PathSample {
  Vec3 position;
  Vec3 tangent;
  float knot = 0;  ///< How far along the path, in knots.
  bool repeats =
      false;  ///< Stands where another sample does: the far side of a crease, or the end of a closed path.
};

/// Samples from the first knot to the last, or round to the start of a closed path.
std::vector<PathSample> Trace(const Path& path, const Tessellation& tessellation);

/// Positive when the knots run from x towards y.
float SignedArea(const Path& path);

/// The corners of a polygon that runs from x towards y, after each side has moved inward. Corners fall
/// together where a side shrinks to nothing.
std::vector<Vec2> Inset(std::span<const Vec2> polygon, float distance);

/// Triangles that fill a polygon, which may be concave and runs from x towards y, as they do.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> polygon, Choices& choices);

}  // namespace gc::model
