/*
 * Prepares the textures and pixel arrays for painting and tracks which threads are at work.
 * `SetMainTexture` comes first, because the mask made by `SetProgressTexture` takes its shape from
 * `InitialTexture` and its size from `FinalTexture`. Threads are steered through flags in their
 * `PaintThreadData` and a shared gate, and are joined only in `OnDestroy`.
 */
#include "toolbox/texture_painter/paint_base_behaviour.h"

#include "toolbox/texture_painter/texture_extensions.h"

namespace gc::JXToolbox::Packages::TexturePainter::Behaviours {
namespace {

std::vector<Color32> PixelsOf(const Texture& texture) {
  const Image image = texture.Pixels();
  return {image.Pixels().begin(), image.Pixels().end()};
}

/// The shape of `source` in one colour.
Asset<Texture> Silhouette(const Asset<Texture>& source, Color32 color, int width, int height) {
  // At least one pixel each way, since dividing a small texture by the compression can give 0.
  const Asset<Texture> texture(std::make_shared<Texture>(std::max(width, 1), std::max(height, 1)));
  Extensions::TextureExtensions::ReplaceWithColor(source, color.ToColor(), *texture);
  return texture;
}

}  // namespace

void PaintBaseBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("initialTexture", InitialTexture);
  fields.Add("multipleRendererMode", _multipleRendererMode);
  fields.Add("renderer", Renderer);
  fields.Add("materialIndex", _materialIndex);
  fields.Add("renderers", Renderers);
  fields.Add("autoSetTextures", _autoSetTextures);
  fields.Add("fillingTransparent", FillingTransparent);
  fields.Add("progressCompression", ProgressCompression);
  fields.Add("drawProgress", DrawProgress);
  fields.Add("drawFinal", DrawFinal);
  fields.Add("jobThreadPriorities", JobThreadPriorities);
  fields.Add("threadCount", ThreadCount);
  fields.AfterRead([this] {
    // `SetProgressTexture` divides by this value, so 0 must not get through.
    if (ProgressCompression < 1) Fail("progressCompression must be 1 or more");
  });
}

void PaintBaseBehaviour::SetMainTexture(Asset<Texture> texture) {
  if (texture) {
    FinalTexture = std::move(texture);
    return;
  }

  const std::vector<Ref<MeshRenderer>> renderers = PaintedRenderers();
  // A texture set beforehand is kept. Otherwise the first renderer supplies it, and with no
  // renderer either the call fails below.
  if (!InitialTexture && !renderers.empty())
    InitialTexture = renderers.front()->SharedMaterial()->MainTexture();
  if (!InitialTexture) Fail("'{}' has no texture to start painting from", Object().Path());
  InitialPixels = PixelsOf(*InitialTexture);
  InitialTextureWidth = InitialTexture->Width();

  FinalTexture = Silhouette(InitialTexture, ClearWhite, InitialTextureWidth, InitialTexture->Height());
  // Without this step the texture stays fully transparent, as `ClearWhite` has alpha 0.
  if (!FillingTransparent) FinalTexture->SetPixels(InitialPixels);
  // Read back from the texture, so that the array matches what is shown in either case.
  FinalPixels = PixelsOf(*FinalTexture);
  FinalTextureWidth = FinalTexture->Width();
  for (const Ref<MeshRenderer>& renderer : renderers)
    renderer->GetMaterial(_materialIndex)->SetMainTexture(FinalTexture);
}

void PaintBaseBehaviour::SetProgressTexture(Asset<Texture> texture) {
  if (!DrawProgress) return;

  // Whole-number division: a width of 100 with a compression of 3 gives a mask 33 wide.
  ProgressTexture = texture ? std::move(texture)
                            : Silhouette(InitialTexture, Blue, FinalTexture->Width() / ProgressCompression,
                                         FinalTexture->Height() / ProgressCompression);
  ProgressPixels = PixelsOf(*ProgressTexture);
  ProgressTextureWidth = ProgressTexture->Width();
  ColoredPixelCount =
      static_cast<int>(std::ranges::count_if(ProgressPixels, [](Color32 c) { return c.a != 0; }));
}

void PaintBaseBehaviour::Deactivate() {
  IsTarget = false;
  // Only sets flags and does not wait. A thread held at the gate sees its flag once the gate
  // opens.
  KillThreads();
}

void PaintBaseBehaviour::OnDestroy() {
  KillThreads();
  // The flags are set before the gate opens, so that a woken thread finds its own. Joining before
  // opening would wait forever for a thread still held at the gate.
  ThreadActivationHandle.Set();
  for (PaintThreadData& data : PaintThreads) {
    if (data.Thread.joinable()) data.Thread.join();
  }
  FinalTexture = nullptr;
}

// `activateCoef` must be exactly 1 or -1, because it is also added to the count as it is.
void PaintBaseBehaviour::SetActiveThreadCount(int activateCoef, std::span<PaintThreadData> paintThreads) {
  const std::scoped_lock lock(LockObject);
  const bool isActive = activateCoef == 1;
  for (PaintThreadData& data : paintThreads) {
    // A thread already in the wanted state is skipped, so repeated calls do not distort the count.
    // With two active threads idled in one call, the count goes 2, 1, 0, and just the second gets
    // its last point updated.
    if (data.IsActive.exchange(isActive) == isActive) continue;
    _activeThreadCount += activateCoef;
    if (_activeThreadCount == 0) data.TextureLastPoint = data.TexturePoint;
  }
}

int PaintBaseBehaviour::ActiveThreadCount() const {
  // The mutex is not recursive, so this must not be called by code that already holds
  // `LockObject`.
  const std::scoped_lock lock(LockObject);
  return _activeThreadCount;
}

bool PaintBaseBehaviour::PaintOnProgress() const {
  return std::ranges::any_of(PaintThreads, [](const PaintThreadData& data) { return data.IsActive.load(); });
}

void PaintBaseBehaviour::KillThreads() {
  for (PaintThreadData& data : PaintThreads) data.IsTerminated = true;
}

std::vector<Ref<MeshRenderer>> PaintBaseBehaviour::PaintedRenderers() const {
  if (_multipleRendererMode) return Renderers;
  if (Renderer) return {Renderer};
  return {};
}

}  // namespace gc::JXToolbox::Packages::TexturePainter::Behaviours
