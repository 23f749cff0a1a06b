/*
 * Turns hand-placed knots into samples with tangents, and measures, shrinks and fills flat
 * polygons. Trace walks the knots once, adding each corner and, on a smooth path, the curve to the
 * next knot, so the samples come out in path order. Inset and Triangulate expect outlines that run
 * from x towards y, where a positive Cross means a left turn and the left of a side is inside.
 * Inset may leave corners on top of each other, and BestEar cuts these off as soon as it meets
 * them.
 */
#include "engine/model/path.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/model/surface.h"

namespace gc::model {
namespace {

/// A plain corner that turns by less is shaded as a curve.
constexpr float kCreaseDegrees = 32;

// Takes unit vectors. Rounding can push the dot product of equal directions just above 1, where
// acos gives NaN, hence the clamp.
float DegreesBetween(Vec3 a, Vec3 b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A knot with the straight lines to its neighbours. At the end of an open path both are the one line there
/// is.
struct Corner {
  Vec3 position;
  Vec3 in;
  Vec3 out;
  bool isEnd;

  float Degrees() const { return DegreesBetween(Direction(in), Direction(out)); }
  Vec3 Bisector() const { return Direction(Direction(in) + Direction(out)); }
};

class Tracer {
 public:
  Tracer(const Path& path, const Tessellation& tessellation) : _path(path), _tessellation(tessellation) {}

  std::vector<PathSample> Run() {
    for (int knot = 0; knot < Count(); ++knot) {
      AddCorner(knot);
      if (_path.smooth && (_path.closed || knot + 1 < Count())) AddCurve(knot);
    }
    // The end copies the first sample but counts on, so that knot numbers never fall: a closed
    // path of 4 knots runs from 0 to 4.
    if (_path.closed)
      _samples.push_back(
          {_samples.front().position, _samples.front().tangent, static_cast<float>(Count()), true});
    return std::move(_samples);
  }

 private:
  int Count() const { return static_cast<int>(_path.knots.size()); }
  // Accepts -1 and Count() too and wraps them; Count() is added first because % keeps the sign of
  // a negative number.
  const Path::Knot& KnotAt(int knot) const { return _path.knots[(knot + Count()) % Count()]; }

  Corner CornerAt(int knot) const {
    const Vec3 position = KnotAt(knot).position;
    const Vec3 in = position - KnotAt(knot - 1).position;
    const Vec3 out = KnotAt(knot + 1).position - position;
    if (!_path.closed && knot == 0) return {position, out, out, true};
    if (!_path.closed && knot == Count() - 1) return {position, in, in, true};
    return {position, in, out, false};
  }

  // A knot without a rounding of its own also differs from 0, so it flows; only an explicit 0
  // keeps the corner.
  bool Flows(int knot) const { return _path.smooth && !CornerAt(knot).isEnd && KnotAt(knot).round != 0.0f; }

  /// The direction of a smooth path at `knot`, on the side towards `neighbour`.
  Vec3 TangentAt(int knot, int neighbour) const {
    if (Flows(knot)) return CornerAt(knot).Bisector();

    // A free end mirrors the far end's tangent, which makes the span an arc.
    const Vec3 chord = Direction(neighbour > knot ? CornerAt(knot).out : CornerAt(knot).in);
    // Swings the neighbour's tangent across the chord: a path that arrives there 30 degrees to the
    // left of the chord leaves here 30 degrees to the right. If neither knot flows, the span is
    // straight.
    return Flows(neighbour) ? -glm::reflect(CornerAt(neighbour).Bisector(), chord) : chord;
  }

  void Add(Vec3 position, Vec3 tangent, float knot, bool repeats = false) {
    _samples.push_back({position, Direction(tangent), knot, repeats});
  }

  void AddCorner(int knot) {
    const Corner corner = CornerAt(knot);
    const auto along = static_cast<float>(knot);
    const float round = KnotAt(knot).round.value_or(_path.round);
    if (corner.isEnd) {
      Add(corner.position, TangentAt(knot, knot == 0 ? 1 : knot - 1), along);
    } else if (_tessellation.Decide(!_path.smooth && round > 0)) {
      AddFillet(corner, round, along);
    } else if (_tessellation.Decide(Flows(knot) || corner.Degrees() < kCreaseDegrees)) {
      Add(corner.position, corner.Bisector(), along);
    } else {
      // A crease has two samples in one place, one with the direction of each side, so that the
      // shading can break there.
      Add(corner.position, TangentAt(knot, knot - 1), along);
      Add(corner.position, TangentAt(knot, knot + 1), along, true);
    }
  }

  void AddFillet(const Corner& corner, float round, float knot) {
    constexpr float kLongestShare = 0.499f;  // Of a side, so that two fillets never meet.
    const Vec3 from =
        corner.position - Direction(corner.in) * std::min(round, glm::length(corner.in) * kLongestShare);
    const Vec3 to =
        corner.position + Direction(corner.out) * std::min(round, glm::length(corner.out) * kLongestShare);
    const int steps = _tessellation.Steps(round, corner.Degrees());
    // A quadratic Bezier curve with the corner as its control point, where b - a is the direction
    // of travel. The whole fillet keeps the corner's knot number.
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      const Vec3 a = glm::mix(from, corner.position, t);
      const Vec3 b = glm::mix(corner.position, to, t);
      Add(glm::mix(a, b, t), b - a, knot);
    }
  }

  /// The samples between a knot and the next, on a cubic Bezier curve.
  void AddCurve(int knot) {
    const Vec3 from = KnotAt(knot).position;
    const Vec3 to = KnotAt(knot + 1).position;
    // The next knot is passed as knot + 1 even where that wraps to the first, because TangentAt
    // compares the two numbers to pick a side.
    const Vec3 leaving = TangentAt(knot, knot + 1);
    const Vec3 arriving = TangentAt(knot + 1, knot);
    const Vec3 chord = Direction(to - from);
    const float length = glm::distance(from, to);
    const float degrees = DegreesBetween(leaving, chord) + DegreesBetween(chord, arriving);
    // The handle with which a cubic curve follows a circular arc: a third of the chord when
    // straight, about 0.39 of it for a quarter turn, two thirds for a half turn. The cap keeps the
    // cosine from nearing 0 at greater turns.
    const float handle = length / (3 * std::pow(std::cos(glm::radians(std::min(degrees, 180.0f)) / 4), 2.0f));
    const Vec3 first = from + leaving * handle;
    const Vec3 second = to - arriving * handle;
    // Chord over angle approximates the radius; at least one degree is assumed, or a straight span
    // would divide by zero.
    const int steps = _tessellation.Steps(length / glm::radians(std::max(degrees, 1.0f)), degrees);
    // Both ends are left out, since AddCorner places the samples at the knots.
    for (int step = 1; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      const Vec3 middle = glm::mix(first, second, t);
      const Vec3 a = glm::mix(glm::mix(from, first, t), middle, t);
      const Vec3 b = glm::mix(middle, glm::mix(second, to, t), t);
      Add(glm::mix(a, b, t), b - a, static_cast<float>(knot) + t);
    }
  }

  const Path& _path;
  const Tessellation& _tessellation;
  std::vector<PathSample> _samples;
};

std::array<int, 3> TriangleAt(const std::vector<int>& ring, size_t tip) {
  return {ring[(tip + ring.size() - 1) % ring.size()], ring[tip], ring[(tip + 1) % ring.size()]};
}

/// The corner that can be cut off with the shortest cut, which avoids slivers. An outline that crosses itself
/// may have none, and loses its first corner.
int BestEar(std::span<const Vec2> polygon, const std::vector<int>& ring) {
  int best = 0;
  float shortest = INFINITY;
  for (size_t tip = 0; tip < ring.size(); ++tip) {
    const std::array<int, 3> corners = TriangleAt(ring, tip);
    const Vec2 a = polygon[corners[0]], b = polygon[corners[1]], c = polygon[corners[2]];
    // Two corners in one place span no area, so cutting one off changes nothing but the length of
    // the ring.
    if (a == b) return static_cast<int>(tip);

    const float cut = glm::distance(a, c);
    if (cut >= shortest || Cross(b - a, c - b) <= 0) continue;

    // A corner on the triangle's edge counts as covered, but one that shares a place with a corner
    // of the triangle does not, or doubled corners would block each other's ears.
    const bool coversAnother = std::ranges::any_of(ring, [&](int other) {
      constexpr float kSlack = -1e-9f;
      const Vec2& p = polygon[other];
      return p != a && p != b && p != c && Cross(b - a, p - a) >= kSlack && Cross(c - b, p - b) >= kSlack &&
             Cross(a - c, p - c) >= kSlack;
    });
    if (coversAnother) continue;

    best = static_cast<int>(tip);
    shortest = cut;
  }
  return best;
}

Vec2 SideOf(std::span<const Vec2> polygon, size_t side) {
  return polygon[(side + 1) % polygon.size()] - polygon[side];
}

/// Where two sides meet when both have moved inward.
Vec2 Mitre(std::span<const Vec2> polygon, size_t before, size_t after, float distance) {
  constexpr float kParallel = 0.02f;
  constexpr float kLongestMitre = 4;  // In distances.
  const Vec2 in = Direction(SideOf(polygon, before));
  const Vec2 out = Direction(SideOf(polygon, after));
  const Vec2 end = polygon[(before + 1) % polygon.size()] + Vec2(-in.y, in.x) * distance;
  const Vec2 start = polygon[after] + Vec2(-out.y, out.x) * distance;
  const Vec2 middle = (end + start) / 2.0f;
  if (std::abs(Cross(in, out)) < kParallel) return middle;

  // Where the two moved lines cross. Sides along x and then y that meet at (2, 0) and move by 1
  // give end (2, 1) and start (1, 0), and cross at (1, 1).
  const Vec2 reach = end + in * (Cross(start - end, out) / Cross(in, out)) - middle;
  return middle + Direction(reach) * std::min(glm::length(reach), kLongestMitre * distance);
}

}  // namespace

std::vector<PathSample> Trace(const Path& path, const Tessellation& tessellation) {
  return Tracer(path, tessellation).Run();
}

float SignedArea(const Path& path) {
  float doubled = 0;
  // Starting from the last knot counts the closing side, and needs at least one knot. Rounding and
  // z are ignored: a unit square gives 1 or -1.
  Vec2 previous(path.knots.back().position);
  for (const Path::Knot& knot : path.knots) {
    doubled += Cross(previous, Vec2(knot.position));
    previous = Vec2(knot.position);
  }
  return doubled / 2;
}

std::vector<Vec2> Inset(std::span<const Vec2> polygon, float distance) {
  std::vector<Vec2> inset(polygon.begin(), polygon.end());
  if (distance == 0) return inset;

  std::vector<size_t> sides(polygon.size());
  std::iota(sides.begin(), sides.end(), 0);
  // How much of a side is left; negative once it has turned round.
  const auto remainder = [&](size_t side) {
    // Measured along the original side: one 4 long between square corners keeps 0.5 of itself at a
    // distance of 1, and -0.5 at 3.
    return glm::dot(SideOf(inset, side), SideOf(polygon, side)) /
           glm::dot(SideOf(polygon, side), SideOf(polygon, side));
  };
  while (true) {
    size_t before = sides.back();
    for (size_t after : sides) {
      const Vec2 mitre = Mitre(polygon, before, after, distance);
      // Gives the mitre to each corner between the two remaining sides, so the corners of dropped
      // sides fall together. It also leaves `before` at `after`, ready for the next pair.
      while (before != after) {
        before = (before + 1) % polygon.size();
        inset[before] = mitre;
      }
    }
    // Only one side goes per round, because its loss moves the neighbouring corners and can turn
    // another side back. The last three stay, whatever is left of them.
    const auto shortest = std::ranges::min_element(sides, {}, remainder);
    if (sides.size() <= 3 || !(remainder(*shortest) < 0)) return inset;

    sides.erase(shortest);
  }
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> polygon, Choices& choices) {
  std::vector<int> ring(polygon.size());
  std::iota(ring.begin(), ring.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  // Each cut removes one corner, so n corners give n - 2 triangles, and fewer than 3 give none.
  while (ring.size() >= 3) {
    const int tip = choices.Decide(BestEar(polygon, ring));
    triangles.push_back(TriangleAt(ring, tip));
    ring.erase(ring.begin() + tip);
  }
  return triangles;
}

}  // namespace gc::model
