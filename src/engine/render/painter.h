#pragma once

#include <span>
#include <vector>

#include "engine/render/gpu/target.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace gc {

class SceneObject;

struct FlatVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
  float edge = 0.5f;  ///< In a distance field, the value at which the shape ends.
  float softness =
      0;  ///< How much of the field, either side of `edge`, it fades over beyond what smooths it.
};

enum class Blend { Alpha, Additive };

struct FlatStyle {
  const Texture* texture = nullptr;  ///< Must last until the frame is drawn. None is plain colour.
  Blend blend = Blend::Alpha;
  bool distanceField = false;  ///< The texture's alpha rises towards the inside of a shape.

  bool operator==(const FlatStyle&) const = default;
};

/// Draws unlit, two-sided triangles in the order given; calls that follow each other with one style are
/// batched. In the world, positions are the world's and opaque things hide them. On the screen they are its
/// pixels.
class Painter {
 public:
  enum class Space {
    World,
    Screen,
    Overlay,  ///< Among meshes on the screen.
  };

  /// For the renderer.
  Painter(const View& view, gpu::Viewport viewport, Space space)
      : _view(view), _viewport(viewport), _space(space) {}

  /// Four vertices each, in order round the quad.
  void Quads(std::span<const FlatVertex> vertices, const FlatStyle& style);
  void Triangles(std::span<const FlatVertex> vertices, const FlatStyle& style);
  /// On the screen: draws an object and all below it, lit, over what has been painted so far. Its world is
  /// the screen's pixels, seen along +z.
  void Meshes(const SceneObject& root);

  /// How many pixels of the picture one unit covers at a point: for choosing a sprite's texture.
  float PixelsPerUnit(Vec3 at = {}) const;
  // The viewer's axes, for what turns to face it.
  Vec3 Right() const { return _view.Rotation() * kRight; }
  Vec3 Up() const { return _view.Rotation() * kUp; }
  Vec3 Forward() const { return _view.Forward(); }

  /// For the renderer: draws what is still batched.
  void Flush();

 private:
  void Use(const FlatStyle& style);

  View _view;
  gpu::Viewport _viewport;
  Space _space;
  FlatStyle _style;
  std::vector<FlatVertex> _batch;
};

}  // namespace gc
