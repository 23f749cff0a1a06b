/*
 * Draws the top scene into the window or into an off-screen picture. `Draw` fits the screen's
 * shape into the space, renders the cameras that have target textures, then the main camera's
 * world, and paints the screen layers last, on top. `ThroughCamera` draws one camera's world
 * alone, with neither bars nor layers. Both zero the stats first, so `LastStats` tells of the
 * latest drawing.
 */
#include "engine/render/render.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/gpu/device.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene.h"

namespace gc::Render {
namespace {

constexpr Color kBarColor{0.153f, 0.188f, 0.247f};
/// A graphics card draws the world larger than the window, which smooths it further, up to this height.
constexpr float kSupersampledHeight = 2400;
/// Without one, the world of a large window is drawn with no more pixels than this.
constexpr float kSoftwarePixels = 640 * 1280;

// In software, a window of 1280 by 2560 has four times the allowed pixels, and the root turns that
// into half the size on each side. Otherwise a height of 1600 gives 1.5, 1000 is held at 2 and
// 3000 at 1.
float WindowResolution(Vec2 size) {
  if (GlContext::Current().IsSoftware()) return std::min(std::sqrt(kSoftwarePixels / (size.x * size.y)), 1.f);
  return Clamp(kSupersampledHeight / size.y, 1, 2);
}

void PaintLayers(std::vector<ScreenLayer*> layers, gpu::Viewport screen) {
  // Stable, so layers of equal order keep the order of the list.
  std::ranges::stable_sort(layers, {}, &ScreenLayer::Order);
  Painter painter(gpu::ScreenView(), screen, Painter::Space::Screen);
  screen.Bind();
  for (ScreenLayer* layer : layers) Guarded(layer->Life(), [&] { layer->Paint(painter); });
  painter.Flush();
}

/// `resolution` is the world's, relative to the picture's.
void Draw(gpu::Viewport whole, float resolution) {
  gpu::Device& device = gpu::Device::Get();
  device.stats = {};
  const Rect box = Letterbox(whole.box.Size());
  const gpu::Viewport screen{whole.framebuffer, {box.min, box.max}};
  const Ref<Camera> camera = Camera::Main();
  // With a camera and no bars, what is drawn below covers the whole picture, so this clear can be
  // left out.
  if (!camera || screen.box.Size() != whole.box.Size()) {
    whole.Bind();
    gpu::Clear(kBarColor);
  }
  if (screen.box.IsEmpty()) return;

  const DrawList list(Scene::Top());
  // These come before the main view, so that materials there can show this frame's textures.
  for (const Ref<Camera>& inset : Camera::WithTargetTexture()) {
    device.world.DrawInset(list, inset->GetView(1), inset->Background(), inset->TargetTexture()->Prepared());
  }
  const bool isHidden = std::ranges::any_of(list.layers, &ScreenLayer::HidesTheWorld);
  if (camera && isHidden) {
    screen.Bind();
    // Keeps the clear off the bars.
    gpu::Scissor(screen.box);
    gpu::Clear(camera->Background());
  } else if (camera) {
    // At least one pixel each way, however small the scale.
    const IVec2 size = glm::max(glm::round(box.Size() * resolution * Screen::RenderScale()), 1.f);
    device.world.Draw(list, camera->GetView(), camera->Background(), size, screen);
  }
  PaintLayers(list.layers, screen);
  whole.Bind();
}

// There is one shared picture, so the next call overwrites it; read it before then.
gpu::Target& Picture(IVec2 size) {
  gpu::Target& picture = gpu::Device::Get().picture;
  picture.Prepare(size);
  return picture;
}

}  // namespace

// For a screen of 100 by 200 in a space of 300 by 400, the smaller ratio is 2: the result is 200
// by 400 with its corner at (50, 0).
Rect Letterbox(IVec2 size) {
  const Vec2 room = Vec2(size) / Screen::Size();
  const Vec2 fitted = glm::round(Screen::Size() * std::min(room.x, room.y));
  const Vec2 corner = glm::floor((Vec2(size) - fitted) / 2.f);
  return {corner, corner + fitted};
}

void ToWindow(IVec2 drawableSize) {
  Draw({0, {{}, drawableSize}}, WindowResolution(Letterbox(drawableSize).Size()));
}

void ToNowhere(IVec2 size) {
  Draw(Picture(size).Whole(), WindowResolution(Letterbox(size).Size()));
  GlContext::Current().Finish();
}

Image ToImage(int width, int height) {
  const gpu::Target& picture = Picture({width, height});
  // Resolution 1 leaves out the window's extra smoothing, though `Screen::RenderScale` still
  // counts.
  Draw(picture.Whole(), 1);
  return picture.Read();
}

Image ThroughCamera(const Camera& camera, IVec2 size) {
  gpu::Device& device = gpu::Device::Get();
  device.stats = {};
  const gpu::Target& picture = Picture(size);
  // The view takes its shape from the requested size, whose height must not be zero.
  const View view = camera.GetView(static_cast<float>(size.x) / static_cast<float>(size.y));
  device.world.Draw(DrawList(Scene::Top()), view, camera.Background(), size, picture.Whole());
  return picture.Read();
}

Stats LastStats() { return gpu::Device::Get().stats; }

}  // namespace gc::Render
