#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/node.h"
#include "engine/math/color.h"
#include "engine/model/deform.h"
#include "engine/model/patterns.h"
#include "engine/model/shapes.h"

namespace gc::model {

/// All about a part that a blend shape may change.
struct Form {
  std::optional<Shape> shape;  ///< None for a group.
  Deformation deformation;
  Vec3 scale{1};
  Vec3 turn{0};
  Vec3 at{0};
};

struct Paint {
  enum class Axis { X, Y, Z, Out };

  std::vector<Color> gradient;  ///< One colour for a plain coat; none to leave it to the part around.
  Axis axis = Axis::Y;
  std::vector<Color> perCopy;
  Vec2 shade{1};  ///< At the bottom and at the top.
  std::optional<std::string> slot;
};

/// One entry of a recipe: a shape or a group, and what is done to it. docs/models.md describes the fields.
struct Part {
  Form form;
  std::map<std::string, Form> morphs;
  std::vector<Part> children;
  Paint paint;
  std::vector<std::string> slotOrder;
  Copies copies{Copy{}};
  std::vector<int> mirrorAxes;
  Bounds kept{Vec3(-kInfinity), Vec3(kInfinity)};
  glm::ivec3 slices{1};
  float detail = 1;
  int sides = 0;
  bool standsOnOrigin = false;
  bool faceted = false;
  bool insideOut = false;
  bool twoSided = false;
  /// What stands for it in a coarse build; with no shape or parts, it is left out there.
  std::shared_ptr<const Part> coarse;
};

/// Colours by name, which hold over those of the project and of the parts within.
using Palette = std::map<std::string, Color>;

/// Finds every fault that a recipe can have, so that building it cannot fail.
Part ReadPart(const Node& node, const Palette& palette = {});

}  // namespace gc::model
