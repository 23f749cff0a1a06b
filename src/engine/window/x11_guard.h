#pragma once

struct SDL_Window;

namespace gc {

/// Another program may destroy the window under us (a task manager, `xdotool windowclose`). X tells of it
/// by a notice, and then by an error on each request that touches the window, such as the next frame's. Xlib
/// answers an error by ending the process, so this takes the errors about the window as news that it is gone.
/// Other errors go on as before. Off X it does nothing.
///
/// There is one at a time. It must outlive the window, since destroying a window that is gone fails too: it
/// waits for that answer when it goes.
class X11Guard {
 public:
  explicit X11Guard(SDL_Window* window);
  X11Guard(const X11Guard&) = delete;
  X11Guard& operator=(const X11Guard&) = delete;
  ~X11Guard();

  /// Whether the display has told, by its notice or by an error, that the window was destroyed.
  bool IsWindowGone();
  /// The same, after a round trip to the display about the window: for when nothing else touches it.
  bool AskIfWindowGone();

  /// Call just before the window is destroyed. SDL hides it first, and may then wait for the display to say
  /// that it is hidden, which it never says of a window that is gone: this says it in the display's place.
  void BeforeDestroy();

 private:
  /// Waits for the answers to every request so far, so that the errors of the last ones come while they are
  /// still expected.
  void Settle();

  void* _display = nullptr;  ///< Null off X.
  unsigned long _window = 0;
};

}  // namespace gc
