#pragma once

#include "engine/model/surface.h"
#include "engine/model/tessellation.h"

namespace gc::model {

/// Ways to push a surface out of shape, applied in the order of the fields.
struct Deformation {
  Vec2 taper{1};         ///< Width and depth at the top, as a share of those at the bottom.
  float twist = 0;       ///< Degrees about y, from bottom to top.
  float lumpHeight = 0;  ///< How far lumps move the surface.
  float lumpSize = 1;    ///< The distance from one lump to the next.
  float bend = 0;        ///< Degrees over the whole length. The origin stays where it is.
  int bendAlong = 1;
  int bendToward = 2;
};

void Deform(Surface& surface, const Deformation& deformation);

/// Cuts away all that lies outside `kept`, and leaves the cut open.
void Clip(Surface& surface, const Bounds& kept, Choices& choices);

/// Cuts the faces so that there are `counts` equal slices along each axis, for a deformation or a gradient to
/// work on.
void Slice(Surface& surface, glm::ivec3 counts, Choices& choices);

}  // namespace gc::model
