#pragma once

#include <memory>
#include <string>

#include "engine/render/image.h"

struct SDL_Window;

namespace gc {

class GlContext;
class X11Guard;

/// The desktop window, with a current GL context. It stays hidden until a `WindowLoop` runs in it, and must
/// outlive the application that draws there.
class Window {
 public:
  /// `size` shrinks, in proportion, to fit the desktop. Fails, saying what to do, without a display or GL.
  Window(const std::string& title, IVec2 size);
  ~Window();

  SDL_Window* Handle() const { return _handle.get(); }
  GlContext& Context() const { return *_context; }

  /// In the units of mouse events.
  IVec2 Size() const;
  /// In the display's pixels, of which a dense one has more.
  IVec2 DrawableSize() const;

  /// Whether another program has destroyed the window, so that nothing more may be drawn or shown there.
  /// A close that the user asks for through the desktop is an event, and leaves the window as it is.
  bool IsGone() const;
  /// The same, after asking the display, which takes a moment: for when nothing is drawn that would tell.
  bool AskIfGone() const;

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _handle;
  std::unique_ptr<X11Guard> _x11;
  std::unique_ptr<GlContext> _context;
};

}  // namespace gc
