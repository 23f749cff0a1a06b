#pragma once

#include <vector>

#include "engine/model/path.h"
#include "engine/model/surface.h"
#include "engine/model/tessellation.h"

namespace gc::model {

/// The measures of one shape. Each kind reads only those that apply to it.
struct Shape {
  enum class Kind { Box, Sphere, Dome, Capsule, Cylinder, Cone, Torus, Lathe, Extrude, Tube, Plane };
  enum class Ends { Round, Flat, Open };

  Kind kind = Kind::Box;
  Vec3 size{0};  ///< The numbers after the shape's name.
  Path path;
  std::vector<float> radii;  ///< Of a tube, spread evenly over its knots.
  float round = 0;
  float depth = 0;
  float arc = 360;
  Ends ends = Ends::Round;
  bool symmetric = false;  ///< The path was given as its right half.
};

Surface BuildShape(const Shape& shape, const Tessellation& tessellation);

}  // namespace gc::model
