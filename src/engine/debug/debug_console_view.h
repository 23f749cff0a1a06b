#pragma once

#include "engine/math/geometry.h"

union SDL_Event;

namespace gc {

class Window;

/// The debug console on screen: a panel over the game, folded at first, with the options of `DebugConsole`.
class DebugConsoleView {
 public:
  explicit DebugConsoleView(Window& window);
  DebugConsoleView(const DebugConsoleView&) = delete;
  DebugConsoleView& operator=(const DebugConsoleView&) = delete;
  ~DebugConsoleView();

  /// Shows it an event. True when that was meant for the console, and the game should not see it.
  bool Takes(const SDL_Event& event);

  /// Draws over what is in the window.
  void Draw();

 private:
  void LayOut();

  Window& _window;
  Rect _panel;  ///< In the units of mouse events.
};

}  // namespace gc
