#pragma once

#include "engine/render/gpu/handle.h"
#include "engine/render/image.h"

namespace gc::gpu {

/// A rectangle of whole pixels.
struct PixelBox {
  IVec2 min;
  IVec2 max;

  IVec2 Size() const { return max - min; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
};

/// A part of a framebuffer, to draw into.
struct Viewport {
  unsigned framebuffer = 0;
  PixelBox box;

  /// Also ends any scissoring.
  void Bind() const;
  /// Copies its colours, filtered.
  void StretchTo(Viewport other) const;
};

/// Keeps drawing within a box, until the next viewport is bound.
void Scissor(PixelBox box);
/// Clears colour and depth.
void Clear(Color color);
void BindTexture(int unit, unsigned texture);

/// Textures that can be drawn into.
class Target {
 public:
  enum class Colors { None, Rgba, Grey, Floats };
  enum class Depth { No, Yes };

  Target(Colors colors, Depth depth) : _colors(colors), _hasDepth(depth == Depth::Yes) {}

  /// Makes the textures anew when they are missing or of another size, and says whether it did.
  bool Prepare(IVec2 size);

  bool Exists() const { return static_cast<bool>(_framebuffer); }
  IVec2 Size() const { return _size; }
  Viewport Whole() const { return {_framebuffer.Id(), {{}, _size}}; }
  unsigned ColorTexture() const { return _colorTexture.Id(); }
  unsigned DepthTexture() const { return _depthTexture.Id(); }
  /// For `Colors::Rgba`.
  Image Read() const;

 private:
  Colors _colors;
  bool _hasDepth;
  IVec2 _size;
  Handle _framebuffer;
  Handle _colorTexture;
  Handle _depthTexture;
};

}  // namespace gc::gpu
