/*
 * Builds the surface of each kind of shape. Round kinds are drawn as a profile in x and y that
 * `Revolve` turns about the y axis; boxes, extrusions and tubes lay out their own rows of points,
 * which `Surface::Stitch` then covers with faces. Blend shapes must yield the same points in the
 * same order as the rest shape, so whatever alters a count or an order goes through
 * `Tessellation`. Those calls have to come in the same sequence on each build, and none may be
 * skipped because of a measure.
 */
#include "engine/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace gc::model {
namespace {

using Samples = std::vector<PathSample>;

float Ratio(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

/// (cosine, sine), exact at the quarters so that poles and seams close.
Vec2 OnCircle(float degrees) {
  // In floats the cosine of 90 degrees comes out near -4e-8, which rounding turns into 0. Likewise
  // -180 and 180 both give (-1, 0), so a full turn ends exactly where it began.
  const Vec2 point(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  return std::fmod(degrees, 90.0f) == 0 ? glm::round(point) : point;
}

/// Outward, for a path that runs from x towards y.
Vec2 NormalOf(const PathSample& sample) { return {sample.tangent.y, -sample.tangent.x}; }

// Adds `steps` + 1 samples, both ends included. The tangents hold for angles that grow, and
// `steps` must be at least 1.
void AddArc(Samples& samples, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
  for (int step = 0; step <= steps; ++step) {
    const Vec2 direction = OnCircle(glm::mix(fromDegrees, toDegrees, Ratio(step, steps)));
    samples.push_back({Vec3(center + direction * radius, 0), Vec3(-direction.y, direction.x, 0)});
  }
}

// Samples that repeat a place exist to give it a second normal or to close a seam. A polygon needs
// each corner once.
std::vector<Vec2> PolygonOf(const Samples& samples) {
  std::vector<Vec2> polygon;
  for (const PathSample& sample : samples) {
    if (!sample.repeats) polygon.emplace_back(sample.position);
  }
  return polygon;
}

/// A flat polygon that faces +z.
Surface Fill(const std::vector<Vec2>& polygon, Choices& choices) {
  Surface surface;
  for (const Vec2& point : polygon) surface.AddPoint(Vec3(point, 0), {0, 0, 1});
  const Bounds bounds = surface.Measure();
  // u falls as x grows, which matches `Stitch`, where u falls along a row.
  for (Surface::Point& point : surface.points)
    point.uv = {1 - Fraction(bounds, point.position, 0), Fraction(bounds, point.position, 1)};
  for (auto [a, b, c] : Triangulate(polygon, choices)) surface.AddFace(a, b, c);
  return surface;
}

void AppendTransformed(Surface& surface, Surface piece, const Mat4& matrix) {
  piece.Transform(matrix);
  surface.Append(piece);
}

/// Turns a profile about the y axis, through an arc whose middle is +z. A solid gets lids on the cuts of a
/// partial turn.
Surface Revolve(const Samples& profile, float arc, int sides, bool solid, const Tessellation& tessellation) {
  Surface surface;
  for (const PathSample& sample : profile) {
    const Vec2 normal = NormalOf(sample);
    for (int side = 0; side <= sides; ++side) {
      // The arc is centred on +z: 180 degrees over 4 sides gives turns of -90, -45, 0, 45 and 90.
      // A full turn keeps both its first and last column, since they differ in u.
      const Vec2 turn = OnCircle(arc * (Ratio(side, sides) - 0.5f));
      surface.AddPoint({sample.position.x * turn.y, sample.position.y, sample.position.x * turn.x},
                       {normal.x * turn.y, normal.y, normal.x * turn.x});
    }
  }
  surface.Stitch(static_cast<int>(profile.size()), sides + 1);

  // Decided rather than tested, so a blend shape that opens or closes the arc keeps the lids, or
  // their absence, of the rest shape.
  if (tessellation.Decide(solid && arc < 360)) {
    const Surface lid = Fill(PolygonOf(profile), tessellation.choices);
    const Vec2 turn = OnCircle(arc / 2);
    for (float side : {-1.0f, 1.0f}) {
      // Lays the profile's x along the cut and its +z out of the solid. The determinant is
      // -`side`, so the lid for side 1 is mirrored, and `Surface::Transform` turns its faces back
      // outward.
      const glm::mat3 axes(Vec3(side * turn.y, 0, turn.x), Vec3(0, 1, 0), Vec3(side * turn.x, 0, -turn.y));
      AppendTransformed(surface, lid, Mat4(axes));
    }
  }
  return surface;
}

Surface Revolve(const Samples& profile, float arc, bool solid, const Tessellation& tessellation) {
  const float widest =
      std::ranges::max(profile, {}, [](const PathSample& sample) { return sample.position.x; }).position.x;
  return Revolve(profile, arc, tessellation.Sides(widest, arc), solid, tessellation);
}

Path Reversed(Path path) {
  std::ranges::reverse(path.knots);
  return path;
}

Surface Lathe(const Path& path, float arc, const Tessellation& tessellation) {
  const Vec3 first = path.knots.front().position;
  const Vec3 last = path.knots.back().position;
  Path toAxis = path;
  // An open path is closed by way of the axis so that its area has a sign. Going up at x = 1 from
  // y = -1 to 1, the loop returns along x = 0 and runs counterclockwise, which is the direction
  // whose normals point away from the axis.
  if (!path.closed)
    toAxis.knots.insert(toAxis.knots.end(), {{Vec3(0, last.y, 0), {}}, {Vec3(0, first.y, 0), {}}});

  constexpr float kNoArea = 1e-7f;
  const float area = SignedArea(toAxis);
  // A ring at one height encloses no area, so the radii decide: running inward, from x = 2 to x =
  // 1, has the tangent (-1, 0) and thus the normal (0, 1).
  const bool backward = std::abs(area) < kNoArea ? first.x < last.x : area < 0;  // A flat ring faces up.
  const Samples profile = Trace(tessellation.Decide(backward) ? Reversed(path) : path, tessellation);
  // Only a profile that encloses an area can have lids: a closed one, or one with both ends on the
  // axis.
  return Revolve(profile, arc, path.closed || (first.x == 0 && last.x == 0), tessellation);
}

Surface Cone(float bottom, float top, float height, const Shape& shape, const Tessellation& tessellation) {
  const float y = height / 2;
  const bool lids = shape.ends != Shape::Ends::Open;
  Path profile{.knots = {{{bottom, -y, 0}, {}}, {{top, y, 0}, {}}}, .round = shape.round};
  // A lid is one more knot on the axis, so `round` also applies to the rim. An end of radius 0 is
  // on the axis already: radii 1 and 0 with height 2 give (0, -1), (1, -1), (0, 1).
  if (tessellation.Decide(lids && bottom > 0)) profile.knots.insert(profile.knots.begin(), {{0, -y, 0}, {}});
  if (tessellation.Decide(lids && top > 0)) profile.knots.push_back({{0, y, 0}, {}});
  return Lathe(profile, shape.arc, tessellation);
}

Surface Ellipsoid(const Shape& shape, const Tessellation& tessellation) {
  const float radius = std::max({shape.size.x, shape.size.y, shape.size.z});
  // A single step from pole to pole would enclose nothing, hence at least two.
  const int rows = std::max(2, tessellation.Sides(radius, 180));
  Samples profile;
  if (shape.kind == Shape::Kind::Dome) {
    // The flat base runs from the axis to the rim with its normal down. The arc starts at the rim
    // again with a normal of its own, which keeps that edge sharp.
    profile = {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 0, 0}, 0, true}};
    AddArc(profile, {0, 0}, 1, 0, 90, (rows + 1) / 2);
  } else {
    AddArc(profile, {0, 0}, 1, -90, 90, rows);
  }
  Surface surface = Revolve(profile, shape.arc, tessellation.Sides(radius, shape.arc), true, tessellation);
  // The profile is a unit sphere or dome; scaling it afterwards allows a different radius on each
  // axis.
  surface.Transform(glm::scale(Mat4(1), shape.size));
  return surface;
}

Surface Capsule(const Shape& shape, const Tessellation& tessellation) {
  const float radius = shape.size.x;
  // `size.y` is the whole length, caps included: radius 1 and length 5 put the cap centres at y =
  // -1.5 and 1.5. A length below two radii gives a sphere.
  const float y = std::max(shape.size.y / 2 - radius, 0.0f);
  const int rows = tessellation.Sides(radius, 90);
  Samples profile;
  // The wall needs no samples of its own, since it spans the gap between the last sample of this
  // arc and the first of the next.
  AddArc(profile, {0, -y}, radius, -90, 0, rows);
  AddArc(profile, {0, y}, radius, 0, 90, rows);
  return Revolve(profile, shape.arc, true, tessellation);
}

Surface Torus(const Shape& shape, const Tessellation& tessellation) {
  Samples profile;
  // `Steps` ignores the recipe's `sides`, which apply to the large circle that `Revolve` divides.
  AddArc(profile, {shape.size.x, 0}, shape.size.y, 0, 360, tessellation.Steps(shape.size.y, 360));
  // The sample at 360 degrees closes the tube but must not become a second corner of the lids.
  profile.back().repeats = true;
  return Revolve(profile, shape.arc, true, tessellation);
}

/// A rectangle round `center` that faces `cross(left, up)` and reaches that far each way.
void AddRectangle(Surface& surface, Vec3 center, Vec3 left, Vec3 up) {
  const Vec3 normal = Direction(glm::cross(left, up));
  // Two rows of two, in the order that `Stitch` expects: along `left` first, then `up`.
  for (const Vec3& corner : {-left - up, left - up, up - left, left + up})
    surface.AddPoint(center + corner, normal);
  surface.Stitch(2, 2);
}

Surface SharpBox(Vec3 half) {
  Surface surface;
  const glm::mat3 axes(glm::scale(Mat4(1), half));
  for (int axis = 0; axis < 3; ++axis) {
    // The next two axes in cyclic order have `axis` as their cross product. Multiplying one of
    // them by `side` flips it, so the rectangle faces outward on both sides.
    for (float side : {-1.0f, 1.0f})
      AddRectangle(surface, axes[axis] * side, axes[(axis + 1) % 3] * side, axes[(axis + 2) % 3]);
  }
  return surface;
}

/// A sphere whose eight octants are pulled apart.
Surface Box(const Shape& shape, const Tessellation& tessellation) {
  const Vec3 half = shape.size / 2.0f;
  // The rest shape settles which construction is used. One that was rounded stays on the path
  // below even when a blend shape sets `round` to 0.
  if (tessellation.Decide(shape.round == 0)) return SharpBox(half);

  constexpr Vec2 kQuadrants[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  // The radius is capped on each axis by itself: `half` (1, 0.2, 1) with `round` 0.5 gives radii
  // (0.5, 0.2, 0.5) and a core of (0.5, 0, 0.5).
  const Vec3 radii = glm::min(Vec3(shape.round), half);
  const Vec3 core = half - radii;
  const int steps = tessellation.Sides(shape.round, 90);
  Surface surface;
  const auto addRow = [&](float latitude, float side) {
    const Vec2 tilt = OnCircle(latitude);
    // Each quadrant has `steps` + 1 columns, both ends included, so two columns share each quarter
    // direction but start from different corners of the core. The gap between them is a flat side.
    // One further column returns to quadrant 0 and closes the ring.
    for (int column = 0; column <= 4 * (steps + 1); ++column) {
      const int quadrant = column / (steps + 1) % 4;
      const Vec2 turn = OnCircle(90 * (static_cast<float>(quadrant) + Ratio(column % (steps + 1), steps)));
      const Vec3 direction(tilt.x * turn.y, tilt.y, tilt.x * turn.x);
      // The normal of an ellipsoid follows direction / radius on each axis; the lower bound avoids
      // dividing by a radius of 0.
      surface.AddPoint(core * Vec3(kQuadrants[quadrant].x, side, kQuadrants[quadrant].y) + direction * radii,
                       Direction(direction / glm::max(radii, 1e-6f)));
    }
  };
  // Latitude 0 occurs in both halves, at the lower and at the upper core, which leaves the upright
  // sides between them.
  for (int step = 0; step <= steps; ++step) addRow(90 * Ratio(step, steps) - 90, -1);
  for (int step = 0; step <= steps; ++step) addRow(90 * Ratio(step, steps), 1);
  surface.Stitch(2 * (steps + 1), 4 * (steps + 1) + 1);
  // The first and last rows shrink to the outline of the core, so the flat bottom and top are
  // still open here.
  for (float side : {-1.0f, 1.0f})
    AddRectangle(surface, {0, side * half.y, 0}, {0, 0, side * core.z}, {core.x, 0, 0});
  return surface;
}

/// For each sample of an outline, the step to its place on the outline that lies `distance` further in.
std::vector<Vec2> InwardSteps(const Samples& outline, float distance) {
  const std::vector<Vec2> inset = Inset(PolygonOf(outline), distance);
  std::vector<Vec2> steps;
  // Starting at the last corner makes the first advance wrap round to corner 0.
  size_t corner = inset.size() - 1;
  for (const PathSample& sample : outline) {
    // A repeated sample stays at its corner. The closing sample is the exception: it must move on
    // from the last corner to corner 0.
    if (!sample.repeats || &sample == &outline.back()) corner = (corner + 1) % inset.size();
    steps.push_back(inset[corner] - Vec2(sample.position));
  }
  return steps;
}

Surface Extrude(const Shape& shape, const Tessellation& tessellation) {
  // Outward normals need a counterclockwise outline. Whether to reverse it is decided once, so a
  // blend shape keeps the order of the points.
  const Samples outline = Trace(
      tessellation.Decide(SignedArea(shape.path) < 0) ? Reversed(shape.path) : shape.path, tessellation);
  const float half = shape.depth / 2;
  // Bevels from both lids share the depth, so neither may take more than half of it.
  const float bevel = std::min(shape.round, half);
  const std::vector<Vec2> inward = InwardSteps(outline, bevel);

  // The edge in section: x is the distance outward from the outline, y the depth.
  Samples edge;
  if (tessellation.Decide(bevel > 0)) {
    const int steps = tessellation.Sides(bevel, 90);
    AddArc(edge, {-bevel, bevel - half}, bevel, -90, 0, steps);
    AddArc(edge, {-bevel, half - bevel}, bevel, 0, 90, steps);
  } else {
    edge = {{{0, -half, 0}, {0, 1, 0}}, {{0, half, 0}, {0, 1, 0}}};
  }

  Surface surface;
  for (const PathSample& row : edge) {
    for (size_t i = 0; i < outline.size(); ++i) {
      // The factor goes from 0 on the outline to 1 at the full bevel. With depth 1 and bevel 0.1,
      // the first row has x = -0.1 and lies at z = -0.5, moved in by the whole step, right at the
      // rim of the lid.
      surface.AddPoint(Vec3(Vec2(outline[i].position) + inward[i] * InverseLerp(0, -bevel, row.position.x),
                            row.position.y),
                       Vec3(NormalOf(outline[i]) * NormalOf(row).x, NormalOf(row).y));
    }
  }
  surface.Stitch(static_cast<int>(edge.size()), static_cast<int>(outline.size()));

  Samples inset = outline;
  for (size_t i = 0; i < inset.size(); ++i) inset[i].position += Vec3(inward[i], 0);
  const Surface lid = Fill(PolygonOf(inset), tessellation.choices);
  for (float side : {-1.0f, 1.0f}) {
    // For side -1 the scale mirrors z, and `Surface::Transform` keeps the lid facing out.
    AppendTransformed(surface, lid, glm::scale(glm::translate(Mat4(1), {0, 0, side * half}), {1, 1, side}));
  }
  return surface;
}

float RadiusAt(const Shape& shape, float knot) {
  // A closed path has one span more, from the last knot back to the first.
  const auto spans = static_cast<float>(shape.path.knots.size() - (shape.path.closed ? 0 : 1));
  const size_t last = shape.radii.size() - 1;
  // Maps the knot to a place among the radii. With 5 knots on an open path and radii {1, 3}, knot
  // 1 is at 0.25, which gives 1.5; a single radius always gives place 0.
  const float place = std::clamp(knot / spans, 0.0f, 1.0f) * static_cast<float>(last);
  const auto index = static_cast<size_t>(place);
  return glm::mix(shape.radii[index], shape.radii[std::min(index + 1, last)], glm::fract(place));
}

/// The part of `hint` that is square to `tangent`, or any such direction when it has none.
Vec3 SquareTo(Vec3 tangent, Vec3 hint) {
  constexpr float kParallel = 0.999f;
  // A hint along the tangent leaves next to nothing once projected. The replacement cannot be
  // parallel too: if |x| is at least 0.5, |y| is at most about 0.87.
  if (std::abs(glm::dot(tangent, hint)) > kParallel)
    hint = std::abs(tangent.x) < 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
  return Direction(hint - tangent * glm::dot(hint, tangent));
}

Surface Tube(const Shape& shape, const Tessellation& tessellation) {
  const Samples spine = Trace(shape.path, tessellation);
  const float thickest = std::ranges::max(shape.radii);
  const int sides = tessellation.Sides(thickest);
  const int endRows = tessellation.Sides(thickest, 90);
  const Shape::Ends ends = shape.path.closed ? Shape::Ends::Open : shape.ends;

  Surface surface;
  int rows = 0;
  Vec3 across(0, 0, 1);
  // `offset` and `normal` are (outward, along the tube).
  const auto addRing = [&](const PathSample& sample, Vec2 offset, Vec2 normal) {
    // Each ring starts from the direction of the ring before, which keeps the columns from
    // twisting along a bent spine. Rings must therefore be added in order along the tube.
    across = SquareTo(sample.tangent, across);
    for (int side = 0; side <= sides; ++side) {
      const Vec2 turn = OnCircle(360 * Ratio(side, sides));
      const Vec3 outward = across * turn.x + glm::cross(sample.tangent, across) * turn.y;
      surface.AddPoint(sample.position + outward * offset.x + sample.tangent * offset.y,
                       outward * normal.x + sample.tangent * normal.y);
    }
    ++rows;
  };
  const auto addEnd = [&](const PathSample& sample, float side) {
    const float radius = RadiusAt(shape, sample.knot);
    const int count = ends == Shape::Ends::Round ? endRows : ends == Shape::Ends::Flat ? 2 : 0;
    for (int i = 0; i < count; ++i) {
      // Rows run along the tube throughout, so the front end goes from tip to rim and the back end
      // from rim to tip.
      const int fromRim = side > 0 ? i : count - 1 - i;
      if (ends == Shape::Ends::Flat) {
        // A flat end is a ring at the full radius and one at radius 0, both with the normal along
        // the tube, so the rim stays sharp.
        addRing(sample, {fromRim == 0 ? radius : 0, 0}, {0, side});
      } else {
        // The rim itself is left to the ring of the spine: three rows are at 30, 60 and 90
        // degrees, the last being the tip.
        const Vec2 direction = OnCircle(side * 90 * Ratio(fromRim + 1, count));
        addRing(sample, direction * radius, direction);
      }
    }
  };

  addEnd(spine.front(), -1);
  for (size_t i = 0; i < spine.size(); ++i) {
    const PathSample& before = spine[i == 0 ? 0 : i - 1];
    const PathSample& after = spine[std::min(i + 1, spine.size() - 1)];
    // The normal leans forward where the tube narrows: falling from radius 2 to 1 over a distance
    // of 1 gives (1, 1), tilted by 45 degrees. At either end of the spine the sample stands in for
    // its missing neighbour.
    const Vec2 normal(glm::distance(before.position, after.position),
                      RadiusAt(shape, before.knot) - RadiusAt(shape, after.knot));
    addRing(spine[i], {RadiusAt(shape, spine[i].knot), 0}, Direction(normal));
  }
  addEnd(spine.back(), 1);
  surface.Stitch(rows, sides + 1);
  return surface;
}

Surface Sheet(Vec2 size) {
  Surface surface;
  // -x crossed with +z is +y, so the sheet faces up.
  AddRectangle(surface, Vec3(0), {-size.x / 2, 0, 0}, {0, 0, size.y / 2});
  return surface;
}

}  // namespace

Surface BuildShape(const Shape& shape, const Tessellation& tessellation) {
  const Vec3 size = shape.size;
  switch (shape.kind) {
    case Shape::Kind::Box: return Box(shape, tessellation);
    case Shape::Kind::Sphere:
    case Shape::Kind::Dome: return Ellipsoid(shape, tessellation);
    case Shape::Kind::Capsule: return Capsule(shape, tessellation);
    case Shape::Kind::Cylinder: return Cone(size.x, size.x, size.y, shape, tessellation);
    case Shape::Kind::Cone: return Cone(size.x, size.y, size.z, shape, tessellation);
    case Shape::Kind::Torus: return Torus(shape, tessellation);
    case Shape::Kind::Lathe: return Lathe(shape.path, shape.arc, tessellation);
    case Shape::Kind::Extrude: return Extrude(shape, tessellation);
    case Shape::Kind::Tube: return Tube(shape, tessellation);
    case Shape::Kind::Plane: break;
  }
  return Sheet(Vec2(size));
}

}  // namespace gc::model
