/*
 * Collects triangles in one batch while their style stays the same, and draws them in a single
 * call when the style changes, meshes are to be painted or `Flush` is called. Nothing is drawn on
 * destruction, so whoever paints must flush at the end.
 */
#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/device.h"

namespace gc {
namespace {

// Describes the buffer bound at the time, so the layout and the buffer must be bound first.
void Attribute(GLuint index, GLint floats, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                        reinterpret_cast<void*>(offset));
}

}  // namespace

void Painter::Quads(std::span<const FlatVertex> vertices, const FlatStyle& style) {
  Use(style);
  // Vertices beyond the last full four are dropped: ten make two quads.
  for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) _batch.push_back(vertices[first + corner]);
  }
}

void Painter::Triangles(std::span<const FlatVertex> vertices, const FlatStyle& style) {
  Use(style);
  // Cuts the count to a multiple of three, so a stray vertex can't shift the triangles batched
  // after it.
  _batch.insert(_batch.end(), vertices.begin(), vertices.end() - std::ssize(vertices) % 3);
}

void Painter::Meshes(const SceneObject& root) {
  if (_space != Space::Screen) Fail("only a ScreenLayer can paint meshes");
  // What was painted before must reach the picture first, to lie under the meshes.
  Flush();
  gpu::Device::Get().world.DrawOnScreen(root, _viewport);
}

float Painter::PixelsPerUnit(Vec3 at) const {
  const Lens& lens = _view.GetLens();
  // A point in front of the near plane or behind the viewer counts as on that plane. With 1000
  // pixels of height and a half height of 5, a unit covers 100 pixels.
  return static_cast<float>(_viewport.box.Size().y) / 2 /
         lens.HalfHeightAt(std::max(_view.DepthOf(at), lens.nearClip));
}

void Painter::Use(const FlatStyle& style) {
  if (style == _style) return;
  // Must come before the new style is stored, because `Flush` draws with `_style`.
  Flush();
  _style = style;
}

void Painter::Flush() {
  if (_batch.empty()) return;

  gpu::Device& device = gpu::Device::Get();
  const gpu::Variant variant{.mainTexture = _style.texture != nullptr, .distanceField = _style.distanceField};
  device.programs.Use("Flat", nullptr, variant).Set("uViewProjection", _view.ViewProjection());
  if (_style.texture) _style.texture->Bind(0);

  const gpu::Blending over = _space == Space::World ? gpu::Blending::Masking : gpu::Blending::Premultiplied;
  gpu::SetBlending(_style.blend == Blend::Additive ? gpu::Blending::Additive : over);
  // Only Screen ignores depth and relies on paint order alone; Overlay shares its blending but is
  // tested against the meshes.
  gpu::SetDepth(_space == Space::Screen ? gpu::DepthUse::None : gpu::DepthUse::Test);
  glDisable(GL_CULL_FACE);

  glBindVertexArray(device.flatLayout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, device.flatVertices.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(_batch).size_bytes()), _batch.data(),
               GL_STREAM_DRAW);
  Attribute(0, 3, offsetof(FlatVertex, position));
  Attribute(1, 2, offsetof(FlatVertex, uv));
  Attribute(2, 4, offsetof(FlatVertex, color));
  // Two floats from `edge` on take in `softness` as well, so those fields must stay neighbours in
  // that order.
  Attribute(3, 2, offsetof(FlatVertex, edge));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_batch.size()));
  ++device.stats.draws;
  _batch.clear();
}

}  // namespace gc
