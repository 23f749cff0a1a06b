/*
 * Collects lines and spheres while visible, and paints them as flat shapes turned to the viewer.
 * Adding, counting and painting all go through Shapes, which sweeps out expired shapes at its
 * first call in a frame. Nothing is swept between frames in which none of them is called.
 */
#include "engine/render/debug_draw.h"

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/render/painter.h"

namespace gc::DebugDraw {
namespace {

constexpr float kLinePixels = 2;
constexpr int kDiscSides = 24;

struct Shape {
  Vec3 from;
  Vec3 to;
  std::optional<float> radius;  ///< Of a sphere round `from`.
  Color color;
  double until;
};

struct State {
  bool isVisible = false;
  std::int64_t frame = 0;
  std::vector<Shape> shapes;
};

Global<State> state;

std::vector<Shape>& Shapes() {
  // The swap makes the sweep run once a frame, so a shape given with `seconds` 0, whose `until` is
  // already now, still stays until the frame number changes.
  if (std::exchange(state->frame, Clock::FrameCount()) != Clock::FrameCount()) {
    std::erase_if(state->shapes, [](const Shape& shape) { return shape.until <= Clock::Time(); });
  }
  return state->shapes;
}

void PaintLine(const Shape& line, Painter& painter) {
  // Square to both the line and the view, and half the width long, since the corners lie on either
  // side.
  const Vec3 across = Normalized(Cross(line.to - line.from, painter.Forward())) * (kLinePixels / 2);
  const auto corner = [&](Vec3 end, float side) {
    // Scaled at each end by itself, so that perspective does not thin the far end.
    return FlatVertex{end + across * side / painter.PixelsPerUnit(end), {}, line.color};
  };
  painter.Quads(
      std::array{corner(line.from, -1), corner(line.from, 1), corner(line.to, 1), corner(line.to, -1)}, {});
}

void PaintSphere(const Shape& sphere, Painter& painter) {
  if (!sphere.radius) return;
  const float radius = *sphere.radius;
  // Side 24 comes to a full turn, the same place as side 0, which closes the fan.
  const auto rim = [&](int side) {
    const float angle = 2 * kPi * static_cast<float>(side) / kDiscSides;
    const Vec3 outward = painter.Right() * std::cos(angle) + painter.Up() * std::sin(angle);
    return FlatVertex{sphere.from + outward * radius, {}, sphere.color * Color{0.7f, 0.7f, 0.7f}};
  };
  // The tip stands out towards the viewer and is brighter than the rim, so the cone looks round.
  const FlatVertex tip{sphere.from - painter.Forward() * radius, {}, sphere.color};
  for (int side = 0; side < kDiscSides; ++side)
    painter.Triangles(std::array{tip, rim(side), rim(side + 1)}, {});
}

}  // namespace

void SetVisible(bool visible) {
  state->isVisible = visible;
  // Otherwise shapes with time left would come back when it is turned on again.
  if (!visible) state->shapes.clear();
}

bool IsVisible() { return state->isVisible; }

void Line(Vec3 from, Vec3 to, Color color, float seconds) {
  if (IsVisible()) Shapes().push_back({from, to, std::nullopt, color, Clock::Time() + seconds});
}

void Sphere(Vec3 center, float radius, Color color, float seconds) {
  if (IsVisible()) Shapes().push_back({center, center, radius, color, Clock::Time() + seconds});
}

int Count() { return static_cast<int>(Shapes().size()); }

void Paint(Painter& painter) {
  for (const Shape& shape : Shapes()) (shape.radius ? PaintSphere : PaintLine)(shape, painter);
}

}  // namespace gc::DebugDraw
