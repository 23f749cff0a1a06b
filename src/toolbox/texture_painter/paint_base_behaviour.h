#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "toolbox/texture_painter/paint_thread_data.h"

namespace gc::JXToolbox::Packages::TexturePainter::Behaviours {

/// Base of a component that lets the player colour or reveal a renderer's texture. It prepares the textures
/// and pixel arrays and keeps the books; a subclass does the painting, and starts any threads. Those wait on
/// `ThreadActivationHandle` and end when their `IsTerminated` is set.
class PaintBaseBehaviour : public Component {
 public:
  static constexpr Color32 White{255, 255, 255, 255};
  static constexpr Color32 Blue{0, 0, 255, 255};
  static constexpr Color32 Clear{0, 0, 0, 0};
  static constexpr Color32 ClearWhite{255, 255, 255, 0};

  void Describe(Fields& fields) override;

  /// A given texture just becomes `FinalTexture`. Without one, that is made from `InitialTexture` and shown
  /// on the renderers.
  void SetMainTexture(Asset<Texture> texture = nullptr);
  /// Without a texture, the mask is made from `InitialTexture`, after `SetMainTexture`. Does nothing unless
  /// `DrawProgress` is set.
  void SetProgressTexture(Asset<Texture> texture = nullptr);

  virtual void Activate() { IsTarget = true; }
  virtual void Deactivate();
  virtual void Paint(Vec2 textureCoord) = 0;
  virtual void FillTexture() = 0;
  virtual float Progress() const { return _progress; }

  /// Whether the material index refers to a single renderer.
  bool MaterialIndexValidator() const { return !_multipleRendererMode && Renderer; }

  Asset<Texture> InitialTexture;   ///< When empty, it is taken from the renderer.
  Asset<Texture> FinalTexture;     ///< The one that is painted on.
  Asset<Texture> ProgressTexture;  ///< A smaller mask, for measuring progress.
  Ref<MeshRenderer> Renderer;
  std::vector<Ref<MeshRenderer>> Renderers;
  bool FillingTransparent = false;  ///< `FinalTexture` starts clear, not as `InitialTexture`.
  int ProgressCompression = 3;      ///< How many times narrower and lower the mask is.
  bool DrawProgress = false;
  bool DrawFinal = false;
  int ColoredPixelCount = 0;  ///< The mask's pixels that are not clear.
  bool IsTarget = false;      ///< It takes painting input.

 protected:
  /// Ends the threads, and waits for them.
  void OnDestroy() override;

  /// Marks threads active (1) or idle (-1). The one that leaves none active has its `TexturePoint` copied to
  /// its `TextureLastPoint`. Safe from any thread.
  void SetActiveThreadCount(int activateCoef, std::span<PaintThreadData> paintThreads);
  int ActiveThreadCount() const;
  bool PaintOnProgress() const;
  void KillThreads();

  bool _autoSetTextures = false;
  std::vector<Color32> InitialPixels;
  std::vector<Color32> FinalPixels;
  std::vector<Color32> ProgressPixels;
  int InitialTextureWidth = 0;
  int FinalTextureWidth = 0;
  int ProgressTextureWidth = 0;
  float _progress = 0;
  bool Filled = false;
  std::atomic<bool> IsPaintUpdateNecessary = false;

  std::vector<float> JobThreadPriorities;
  int ThreadCount = 0;
  std::vector<PaintThreadData> PaintThreads;
  PaintThreadData PaintMainThread;
  ManualResetEvent ThreadActivationHandle;
  mutable std::mutex LockObject;

 private:
  std::vector<Ref<MeshRenderer>> PaintedRenderers() const;

  bool _multipleRendererMode = false;
  int _materialIndex = 0;
  int _activeThreadCount = 0;
};

}  // namespace gc::JXToolbox::Packages::TexturePainter::Behaviours
