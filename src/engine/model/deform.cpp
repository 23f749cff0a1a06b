/*
 * Reshapes surfaces in place, by two routes. Deform runs its steps through Warp, which takes any
 * function from position to position and works out the new normals by probing it. Clip and Slice
 * run through Cut, which splits faces along a plane and adds points at the end of the list. Tests
 * that settle which faces exist go through the caller's Choices, so the order in which they are
 * asked matters.
 */
#include "engine/model/deform.h"

#include <cmath>
#include <glm/gtc/noise.hpp>
#include <map>

namespace gc::model {
namespace {

/// Moves every point through `map`, and turns its normal as the map turns the surface there.
template <typename Map>
void Warp(Surface& surface, const Map& map) {
  // A thousandth of the box's diagonal, so that probing suits small and large surfaces alike.
  const float probe = glm::length(surface.Measure().Size()) * 1e-3f;
  for (Surface::Point& point : surface.points) {
    const Vec3 moved = map(point.position);
    // A diagonal matrix: each column starts as the probe's offset along one axis and is then
    // overwritten with the map's rate of change along it.
    glm::mat3 slope(probe);
    for (int axis = 0; axis < 3; ++axis) slope[axis] = (map(point.position + slope[axis]) - moved) / probe;
    const Vec3 normal = Direction(NormalMap(slope) * point.normal);
    // Where the map flattens the surface and no direction results, the old normal stays.
    if (normal != Vec3(0)) point.normal = normal;
    point.position = moved;
  }
}

void TaperAndTwist(Surface& surface, Vec2 taper, float twist) {
  // Measured before Warp starts to move points, so that every height is a share of the original
  // extent.
  const Bounds extent = surface.Measure();
  Warp(surface, [&](Vec3 position) {
    const float height = Fraction(extent, position, 1);
    const Vec2 width = glm::mix(Vec2(1), taper, height);
    // The taper comes first, then the turn. With a taper of 0.5 and a twist of 90, a point at half
    // height shrinks to 0.75 and turns 45 degrees.
    return AngleAxis(twist * height, kUp) * (position * Vec3(width.x, 1, width.y));
  });
}

/// Moves space, not points along their normals, so that creases and seams stay closed.
void AddLumps(Surface& surface, float height, float size) {
  // Moves the three noise samples apart. Sampled at one place, x, y and z would shift equally and
  // all lumps would lean along one diagonal.
  static constexpr Vec3 kApart(17.3f, 5.7f, 31.1f);
  Warp(surface, [&](Vec3 position) {
    const Vec3 place = position / size;
    return position + height * Vec3(glm::perlin(place + kApart), glm::perlin(place - kApart),
                                    glm::perlin(place + 2.0f * kApart));
  });
}

void Bend(Surface& surface, float degrees, int along, int toward) {
  const float length = surface.Measure().Size()[along];
  // A surface flat along this axis would get a radius of zero, by which the angle is divided.
  if (length == 0) return;

  const float radius = length / glm::radians(degrees);
  Warp(surface, [&](Vec3 position) {
    const float angle = position[along] / radius;
    const float side = position[toward];
    position[along] = (radius - side) * std::sin(angle);
    // The last term equals radius * (1 - cos(angle)) but keeps its precision at small angles. For
    // a length of 2 bent by 90 degrees the radius is 1.27, and the far end lands 1.27 along and
    // 1.27 toward.
    position[toward] = side * std::cos(angle) + 2 * radius * std::pow(std::sin(angle / 2), 2.0f);
    return position;
  });
}

/// Splits the faces that cross the plane where `axis` reads `level`.
void Cut(Surface& surface, int axis, float level, Choices& choices) {
  constexpr float kOnThePlane = 1e-6f;
  std::vector<int> sides;
  for (const Surface::Point& point : surface.points) {
    const float height = point.position[axis] - level;
    // -1 below the plane, 1 above it, 0 on it.
    sides.push_back(choices.Decide((height > kOnThePlane) - (height < -kOnThePlane)));
  }

  // Keyed by the edge's corners in ascending order, so faces that share an edge also share its new
  // point and no crack opens.
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> crossings;
  const auto crossing = [&](uint32_t a, uint32_t b) {
    const auto [entry, isNew] =
        crossings.try_emplace(std::minmax(a, b), static_cast<uint32_t>(surface.points.size()));
    if (isNew) {
      // These are copies because push_back may move the points in memory.
      const Surface::Point from = surface.points[entry->first.first];
      const Surface::Point to = surface.points[entry->first.second];
      const float rise = to.position[axis] - from.position[axis];
      // The sides come from Decide and not straight from these positions, so an edge may have no
      // rise, or may not reach the level.
      const float t = rise == 0 ? 0 : glm::clamp((level - from.position[axis]) / rise, 0.0f, 1.0f);
      surface.points.push_back({glm::mix(from.position, to.position, t),
                                Direction(glm::mix(from.normal, to.normal, t)), glm::mix(from.uv, to.uv, t),
                                glm::mix(from.color, to.color, t), from.painted});
    }
    return entry->second;
  };

  std::vector<Surface::Face> whole;
  // Takes the old faces out, so that the loop can append to the surface while it walks them.
  whole.swap(surface.faces);
  for (const Surface::Face& face : whole) {
    const auto [a, b, c] = face.corners;
    if (std::min({sides[a], sides[b], sides[c]}) >= 0 || std::max({sides[a], sides[b], sides[c]}) <= 0) {
      surface.faces.push_back(face);
      continue;
    }
    // Gathers the piece below the plane, then the one above. Corners on the plane go to both. With
    // one corner above and two below, the lower piece has four corners and gives two triangles,
    // the upper one gives one.
    for (int side : {-1, 1}) {
      std::array<uint32_t, 4> piece{};
      size_t count = 0;
      for (auto [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
        if (sides[from] != -side) piece[count++] = from;
        if (sides[from] * sides[to] < 0) piece[count++] = crossing(from, to);
      }
      for (size_t i = 2; i < count; ++i)
        surface.faces.push_back({{piece[0], piece[i - 1], piece[i]}, face.slot});
    }
  }
}

}  // namespace

void Deform(Surface& surface, const Deformation& deformation) {
  if (deformation.taper != Vec2(1) || deformation.twist != 0)
    TaperAndTwist(surface, deformation.taper, deformation.twist);
  if (deformation.lumpHeight != 0) AddLumps(surface, deformation.lumpHeight, deformation.lumpSize);
  if (deformation.bend != 0) Bend(surface, deformation.bend, deformation.bendAlong, deformation.bendToward);
}

void Clip(Surface& surface, const Bounds& kept, Choices& choices) {
  for (int axis = 0; axis < 3; ++axis) {
    // With just one limit infinite, Cut finds every point on the same side and splits nothing.
    if (std::isinf(kept.min[axis]) && std::isinf(kept.max[axis])) continue;

    Cut(surface, axis, kept.min[axis], choices);
    Cut(surface, axis, kept.max[axis], choices);
    // After both cuts no face spans a limit, so the middle of its corners tells which side it is
    // on.
    std::erase_if(surface.faces, [&](const Surface::Face& face) {
      float middle = 0;
      for (uint32_t corner : face.corners) middle += surface.points[corner].position[axis] / 3;
      return choices.Decide(middle < kept.min[axis] || middle > kept.max[axis]) != 0;
    });
    // The points that are left over must not count when the surface is measured.
    for (Surface::Point& point : surface.points)
      point.position[axis] = Clamp(point.position[axis], kept.min[axis], kept.max[axis]);
  }
}

void Slice(Surface& surface, glm::ivec3 counts, Choices& choices) {
  const Bounds extent = surface.Measure();
  for (int axis = 0; axis < 3; ++axis) {
    // A count of 4 over 0 to 2 cuts at 0.5, 1 and 1.5; a count of 1 cuts nothing.
    for (int cut = 1; cut < counts[axis]; ++cut) {
      Cut(surface, axis,
          glm::mix(extent.min[axis], extent.max[axis],
                   static_cast<float>(cut) / static_cast<float>(counts[axis])),
          choices);
    }
  }
}

}  // namespace gc::model
