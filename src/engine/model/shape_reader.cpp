/*
 * Turns the fields of a part into a `Shape`, and applies the fields of a blend shape to a copy of
 * one. Both ways go through `ReadNumbers`, for the value under the shape's name, and then
 * `ReadMeasures`, for the optional measures. `ReadShape` also reads the flags that settle how
 * points are understood, which a blend shape cannot change.
 */
#include "engine/model/shape_reader.h"

#include <algorithm>

namespace gc::model {
namespace {

using Kind = Shape::Kind;

/// In the order of `Shape::Kind`.
constexpr std::string_view kShapeNames[] = {"box",   "sphere", "dome",    "capsule", "cylinder", "cone",
                                            "torus", "lathe",  "extrude", "tube",    "plane"};

bool IsOneOf(const Shape& shape, std::initializer_list<Kind> kinds) {
  return std::ranges::find(kinds, shape.kind) != kinds.end();
}

// One number more than `dimensions` is the rounding of this point alone: in two dimensions, [1, 2,
// 0.5] is the point (1, 2) with rounding 0.5.
Path::Knot ReadKnot(const Node& node, size_t dimensions) {
  if (!node.IsList() || node.Items().size() < dimensions || node.Items().size() > dimensions + 1) {
    node.Fail("expected a point of {} numbers, and perhaps its rounding", dimensions);
  }
  Path::Knot knot{Vec3(0), {}};
  for (size_t i = 0; i < dimensions; ++i) knot.position[static_cast<int>(i)] = ReadAs<float>(node.Items()[i]);
  if (node.Items().size() > dimensions) knot.round = ReadLength(node.Items().back());
  return knot;
}

std::vector<Path::Knot> ReadKnots(const Node& node, const Shape& shape) {
  std::vector<Path::Knot> knots;
  for (const Node& item : node.Items()) {
    const Path::Knot knot = ReadKnot(item, shape.kind == Kind::Tube ? 3 : 2);
    if (!knots.empty() && knot.position == knots.back().position) item.Fail("the same point twice in a row");
    // A lathe turns its path about x = 0, and a symmetric outline is mirrored there, so neither
    // may cross to the negative side.
    if ((shape.kind == Kind::Lathe || shape.symmetric) && knot.position.x < 0)
      item.Fail("the first number must not be negative");
    knots.push_back(knot);
  }
  if (shape.symmetric) {
    // Going backward continues the outline from its last point round to its first. Points on the
    // axis are their own mirror image and are not added again: (0, 0), (2, 0), (2, 3), (0, 3)
    // gains (-2, 3) and (-2, 0).
    for (size_t i = knots.size(); i-- > 0;) {
      if (knots[i].position.x > 0) knots.push_back({knots[i].position * Vec3(-1, 1, 1), knots[i].round});
    }
  }

  const size_t least = shape.path.closed ? 3 : 2;
  // Counted after mirroring, so two given points can be enough for a symmetric outline: (0, 0),
  // (2, 1) becomes three.
  if (knots.size() < least) node.Fail("expected at least {} points", least);
  if (shape.path.closed && knots.front().position == knots.back().position)
    node.Fail("a closed line does not repeat its first point");
  return knots;
}

void ReadNumbers(const Node& node, Shape& shape) {
  if (IsOneOf(shape, {Kind::Lathe, Kind::Extrude, Kind::Tube})) {
    std::vector<Path::Knot> knots = ReadKnots(node, shape);
    // The path is empty on the first reading, so this applies to blend shapes only. Mirrored
    // points count too: moving a point of a symmetric outline onto the axis loses its image and
    // fails here.
    if (!shape.path.knots.empty() && knots.size() != shape.path.knots.size())
      node.Fail("a blend shape needs as many points as the shape it changes");
    shape.path.knots = std::move(knots);
  } else {
    const bool hasThree = IsOneOf(shape, {Kind::Box, Kind::Sphere, Kind::Dome, Kind::Cone});
    shape.size = ReadLengths(node, hasThree ? 3 : 2,
                             IsOneOf(shape, {Kind::Box, Kind::Sphere, Kind::Dome, Kind::Plane}));
  }
}

std::vector<float> ReadRadii(const Node& node, size_t knots) {
  if (node.IsScalar()) return {ReadLength(node)};

  std::vector<float> radii;
  for (const Node& item : node.Items()) radii.push_back(ReadLength(item));
  if (radii.size() != 2 && radii.size() != knots)
    node.Fail("expected one radius, two, or one for each point");
  return radii;
}

/// The fields that move points without adding any.
void ReadMeasures(RecipeFields& fields, Shape& shape) {
  // A missing field leaves the length as it was: the default on the first reading, the measure of
  // the shape being changed in a blend shape.
  const auto read = [&](std::string_view key, float& length) {
    if (const Node* node = fields.Find(key)) length = ReadLength(*node);
  };
  if (IsOneOf(shape, {Kind::Box, Kind::Cylinder, Kind::Cone, Kind::Extrude})) read("round", shape.round);
  if (IsOneOf(shape, {Kind::Lathe, Kind::Tube})) read("round", shape.path.round);
  // An extrusion has two roundings: `round` bevels the edges between side and lids, while
  // `corners` rounds the outline itself.
  if (shape.kind == Kind::Extrude) {
    read("corners", shape.path.round);
    read("depth", shape.depth);
  }
  if (shape.kind == Kind::Tube) {
    // The number of radii is checked against the knots, so `ReadNumbers` must have run before.
    if (const Node* radius = fields.Find("radius")) shape.radii = ReadRadii(*radius, shape.path.knots.size());
  }
  if (!IsOneOf(shape, {Kind::Box, Kind::Extrude, Kind::Tube, Kind::Plane})) {
    if (const Node* arc = fields.Find("arc")) shape.arc = ReadArc(*arc);
  }
}

// The flags come first because `ReadKnots` depends on `symmetric` and `path.closed`.
Shape ReadShape(RecipeFields& fields, Kind kind, const Node& numbers) {
  Shape shape;
  shape.kind = kind;
  if (IsOneOf(shape, {Kind::Lathe, Kind::Extrude, Kind::Tube})) {
    shape.path.smooth = fields.Get("smooth", false);
    shape.path.closed = kind == Kind::Extrude || fields.Get("closed", false);
  }
  if (kind == Kind::Extrude) shape.symmetric = fields.Get("symmetric", false);
  if (IsOneOf(shape, {Kind::Cylinder, Kind::Cone, Kind::Tube})) shape.ends = fields.Get("ends", shape.ends);
  ReadNumbers(numbers, shape);
  ReadMeasures(fields, shape);
  if (kind == Kind::Tube && shape.radii.empty()) numbers.Fail("a tube needs a radius");
  return shape;
}

}  // namespace

std::optional<Shape> ReadShape(RecipeFields& fields) {
  for (size_t kind = 0; kind < std::size(kShapeNames); ++kind) {
    // `Has` does not note the key, so only the name that is found counts as asked for. If a part
    // names two shapes, the earlier one in the table is taken and the other is left for
    // `RejectTheRest` to report.
    if (fields.Has(kShapeNames[kind]))
      return ReadShape(fields, static_cast<Kind>(kind), fields.At(kShapeNames[kind]));
  }
  return std::nullopt;
}

// Only the name of the shape's own kind is looked up, so a blend shape cannot switch to another
// kind.
void MorphShape(RecipeFields& fields, Shape& shape) {
  if (const Node* numbers = fields.Find(kShapeNames[static_cast<size_t>(shape.kind)]))
    ReadNumbers(*numbers, shape);
  ReadMeasures(fields, shape);
}

}  // namespace gc::model
