/*
 * Draws a lit view in a fixed order: shadows, the scene into a texture, contact shading worked out
 * from the scene's depth, and a pass that joins the two and smooths the edges. Overlays and insets
 * take a shorter path through DrawUnshadowed, which leaves the program and texture ready for the
 * caller's DrawPass. The steps work together through GL's bound framebuffer, program and texture
 * units, so their order matters.
 */
#include "engine/render/gpu/world_pass.h"

#include <GLES3/gl3.h>

#include "engine/core/screen.h"
#include "engine/render/debug_draw.h"
#include "engine/render/gl_context.h"
#include "engine/render/gpu/device.h"

namespace gc::gpu {
namespace {

/// Contact shading is soft, so it is worked out on a small picture of this height.
constexpr int kCreaseRows = 270;
/// How far it reaches, in heights of the picture.
constexpr float kCreaseRadius = 0.02f;

// Holds either a mesh or a flat; the other pointer is null, and the drawing loop chooses by
// `flat`.
struct Transparent {
  int order;
  float depth;
  const MeshDraw* mesh;
  FlatDrawable* flat;
};

void DrawTransparent(const DrawList& list, const View& view, MeshPass& pass, Painter& painter) {
  std::vector<Transparent> things;
  for (const MeshDraw& draw : list.meshes) {
    if (!draw.IsTransparent() || !view.Sees(draw.bounds) || pass.Hides(draw.bounds)) continue;
    things.push_back({draw.material->Order(), view.DepthOf(draw.bounds.Center()), &draw, nullptr});
  }
  for (FlatDrawable* flat : list.flats) {
    Guarded(flat->Life(), [&] {
      const Bounds bounds = flat->WorldBounds();
      if (view.Sees(bounds) && !pass.Hides(bounds)) {
        things.push_back({flat->Order(), view.DepthOf(bounds.Center()), nullptr, flat});
      }
    });
  }
  // Sorts by order first, then from far to near. With order 0 at depths 2 and 5 and order 1 at
  // depth 9, the keys (0, -5), (0, -2), (1, -9) draw in that sequence. Ties keep the order of
  // collection, meshes before flats, so they do not flicker between pictures.
  std::ranges::stable_sort(things, {},
                           [](const Transparent& thing) { return std::pair(thing.order, -thing.depth); });

  for (const Transparent& thing : things) {
    if (thing.flat) {
      Guarded(thing.flat->Life(), [&] { thing.flat->Paint(painter); });
    } else {
      // Flats painted so far must reach the target before this mesh, or the sorted order would be
      // lost.
      painter.Flush();
      pass.Draw(*thing.mesh);
    }
  }
}

/// Draws into `target`, which is bound, and readies the pass that copies it with smoothed edges.
void DrawUnshadowed(const DrawList& list, const View& view, const Target& target) {
  MeshPass pass(view, Lighting(), ShadowLookup());
  pass.DrawOpaque(list.meshes);
  Painter painter(view, target.Whole(), Painter::Space::Overlay);
  DrawTransparent(list, view, pass, painter);
  painter.Flush();

  Device::Get().programs.UsePass("Resolve").Set("uTexel", 1.f / Vec2(target.Size()));
  BindTexture(kMainUnit, target.ColorTexture());
}

}  // namespace

// The camera stands in the middle of the screen, so world units match pixels from the corner at
// zero. On a screen 1080 high it stands at y = 540 and sees 540 to either side.
View ScreenView(float nearClip, float farClip) {
  const Lens lens{.orthographic = true,
                  .orthographicSize = Screen::Height() / 2,
                  .nearClip = nearClip,
                  .farClip = farClip};
  return {Vec3(Screen::Size() / 2.f, 0), Quat(), lens, Screen::Aspect()};
}

void WorldPass::Draw(const DrawList& list, const View& view, Color background, IVec2 resolution,
                     Viewport output) {
  const Lighting lighting = Light::Current();
  const Occlusion occlusion(view, list.occluders);
  const ShadowLookup shadows = lighting.shadowStrength > 0
                                   ? _shadows.Update(list.meshes, view, occlusion, lighting.direction)
                                   : ShadowLookup();

  _scene.Prepare(resolution);
  // The shadow and occlusion work comes first, because drawing the shadow map binds framebuffers
  // of its own.
  _scene.Whole().Bind();
  Clear(background.WithAlpha(1));
  MeshPass pass(view, lighting, shadows, occlusion);
  pass.DrawOpaque(list.meshes);
  Painter painter(view, _scene.Whole(), Painter::Space::World);
  DrawTransparent(list, view, pass, painter);
  DebugDraw::Paint(painter);
  // What follows reads the scene's colour and depth, so nothing may still be waiting in the
  // painter.
  painter.Flush();

  FindCreases(view);
  const bool isStretched = resolution != output.box.Size();
  // Has to precede the texture bindings below: making new textures empties unit 0, which is
  // kMainUnit. Resolving at the scene's own resolution lets the smoothing work on real pixels
  // before they are stretched.
  if (isStretched) _resolved.Prepare(resolution);
  const Program& resolve = Device::Get().programs.UsePass("Resolve", {.world = true});
  resolve.Set("uTexel", 1.f / Vec2(resolution));
  resolve.Set("uCreaseStrength", lighting.contactShadowStrength);
  BindTexture(kMainUnit, _scene.ColorTexture());
  BindTexture(kCreasesUnit, _creases.ColorTexture());
  DrawPass(isStretched ? _resolved.Whole() : output, Blending::Replace);
  if (isStretched) _resolved.Whole().StretchTo(output);
  // A software renderer shades the picture while the canvas over it is still being handed over.
  if (GlContext::Current().IsSoftware()) glFlush();
}

void WorldPass::FindCreases(const View& view) {
  // Keeps the scene's proportions: 1920 x 1080 becomes 480 x 270. A very narrow scene still gets
  // one column.
  const IVec2 size(std::max(_scene.Size().x * kCreaseRows / _scene.Size().y, 1), kCreaseRows);
  _roughCreases.Prepare(size);
  _creases.Prepare(size);

  const Mat4& projection = view.Projection();
  const float scale = projection[2][2];
  const float shift = projection[3][2];
  // This is the reach at depth 1. Through a perspective lens it grows with depth, through a flat
  // one it stays the same, so `uReach` keeps the two cases in separate slots.
  const float reach = 2 * kCreaseRadius * view.GetLens().HalfHeightAt(1);
  const bool isFlat = view.GetLens().orthographic;

  Programs& programs = Device::Get().programs;
  const Program& creases = programs.UsePass("Creases");
  // Measured in the scene's pixels, not the small picture's: 21.6 for a scene 1080 high.
  creases.Set("uRadius", kCreaseRadius * static_cast<float>(_scene.Size().y));
  // Holds a, b, c, d of z = (a t + b) / (c t + d), which turns a stored depth t back into
  // distance. Perspective solves 2t - 1 = scale + shift / z, a flat lens 2t - 1 = scale * z +
  // shift. With planes at 1 and 3, scale is 2 and shift is -3, so t = 0 gives -3 / -3 = 1 and t =
  // 1 gives -3 / -1 = 3.
  creases.Set("uUnproject", isFlat ? Vec4(2, -1 - shift, 0, scale) : Vec4(0, shift, 2, -1 - scale));
  creases.Set("uReach", isFlat ? Vec2(0, reach) : Vec2(reach, 0));
  BindTexture(kMainUnit, _scene.DepthTexture());
  DrawPass(_roughCreases.Whole(), Blending::Replace);

  programs.UsePass("Soften").Set("uTexel", 1.f / Vec2(size));
  BindTexture(kMainUnit, _roughCreases.ColorTexture());
  DrawPass(_creases.Whole(), Blending::Replace);
}

void WorldPass::DrawOnScreen(const SceneObject& root, Viewport output) {
  const DrawList list(root);
  Bounds bounds;
  for (const MeshDraw& draw : list.meshes) bounds.Include(draw.bounds);
  if (bounds.IsEmpty()) return;

  constexpr int kBorder = 4;
  const Vec2 size = output.box.Size();
  const auto pixelAt = [&](Vec3 point) {
    // Goes from screen pixels to the output's, which may differ in number: x = 480 on a screen
    // 1920 wide lands at 240 in an output 960 wide.
    return IVec2(glm::clamp(Vec2(point) / Screen::Size(), 0.f, 1.f) * size);
  };
  const PixelBox box{pixelAt(bounds.min) - kBorder, pixelAt(bounds.max) + kBorder};
  const View view = ScreenView(bounds.min.z - 1, bounds.max.z + 1);

  _overlay.Prepare(output.box.Size());
  _overlay.Whole().Bind();
  // Comes after Bind, which would switch it off. The cleared area is a border wider than the box
  // copied below, so edge smoothing finds no remains of the last picture beside it.
  Scissor({box.min - kBorder, box.max + kBorder});
  Clear(kClear);
  DrawUnshadowed(list, view, _overlay);
  // The overlay's pixels start at zero, so the box is shifted to the output's corner.
  DrawPass(output, Blending::Premultiplied, PixelBox{output.box.min + box.min, output.box.min + box.max});
  output.Bind();
}

void WorldPass::DrawInset(const DrawList& list, const View& view, Color background, Viewport output) {
  _inset.Prepare(output.box.Size());
  _inset.Whole().Bind();
  Clear(background);
  DrawUnshadowed(list, view, _inset);
  DrawPass(output, Blending::Replace);
}

}  // namespace gc::gpu
