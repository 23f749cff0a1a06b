#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/lifetime.h"

union SDL_Event;

namespace gc {

class Application;
class DebugConsoleView;
class Window;

/// Runs an application in a window, in real time.
///
/// Minimising the window is a pause. Closing it, SIGINT and SIGTERM are a pause and then a quit, after which
/// the requests under way have up to a second. So is the window's destruction by another program, after which
/// nothing more is drawn.
class WindowLoop : public Tracked {
 public:
  /// Gives the screen the window's shape, so make it before the application is launched.
  /// `isDebugging` shows the debug console and passes the keyboard on.
  WindowLoop(Window& window, Application& application, bool isDebugging);
  ~WindowLoop() override;

  /// Shows the window, and returns when the application has quit.
  void Run();

 private:
  using SteadyClock = std::chrono::steady_clock;

  void Handle(const SDL_Event& event);
  void HandleWindowChange(int change);
  void Tick();
  void Draw();
  void KeepFrameRate();
  void IdleWhilePaused();

  Window& _window;
  Application& _application;
  std::unique_ptr<DebugConsoleView> _console;  ///< Null unless debugging.
  std::optional<bool> _verticalSync;           ///< What the context was last told.
  SteadyClock::time_point _lastTick;
  SteadyClock::time_point _nextFrame;
};

}  // namespace gc
