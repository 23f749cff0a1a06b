#pragma once

#include <memory>

struct SDL_Window;

namespace gc {

namespace gpu {
struct Device;
}

/// An OpenGL ES 3 context, current for as long as it lives. There is one at a time, and only drawing needs
/// it: it may be made before or after the `Application`, and outlive it. What was uploaded to one is uploaded
/// again to the next.
class GlContext {
 public:
  /// Needs no display. Like `ForWindow`, it fails with a message that says what to install.
  static std::unique_ptr<GlContext> Offscreen();
  /// Call this before the window is created.
  static void RequestAttributes();
  /// The window must outlive the context.
  static std::unique_ptr<GlContext> ForWindow(SDL_Window* window);

  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  /// Fails when there is none.
  static GlContext& Current();
  /// Tells one context from the next; 0 while there is none.
  static int Generation();

  void Swap();
  void SetVerticalSync(bool on);
  /// Waits until all that was drawn is in the picture. For measuring.
  void Finish();

  /// Whether the processor does the drawing, for want of a graphics card.
  bool IsSoftware() const { return _isSoftware; }
  gpu::Device& Device();

 private:
  GlContext(SDL_Window* window, void* native);

  SDL_Window* _window;
  void* _native;
  bool _ownsWindow = false;
  bool _isSoftware = false;
  std::unique_ptr<gpu::Device> _device;
};

}  // namespace gc
