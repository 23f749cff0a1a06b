#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace gc {

struct ApplicationOptions {
  /// Searched in order; when empty, the content folder beside the program.
  std::vector<std::filesystem::path> contentRoots;
  /// Where saved data lives; when empty, nothing is kept.
  std::filesystem::path dataFolder;
  /// With a seed the run is simulated: its draws follow from the seed, and its date from the ticks.
  std::optional<std::uint32_t> seed;
};

/// One run of the game, from launch to quit. It owns the scene and all process-wide state, and knows nothing
/// of windows: whoever holds it calls `Tick`. There is one at a time.
class Application {
 public:
  explicit Application(ApplicationOptions options = {});
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  /// Destroys the scene, then the process-wide state. Without `Quit` before it, this is like a kill.
  ~Application();

  /// Fails when none is running.
  static Application& Current();
  static bool IsRunning();

  const ApplicationOptions& Options() const { return _options; }

  /// Loads the first scene, between the two events.
  void Launch(std::string_view scenePath);
  Event<> BeforeFirstScene;
  Event<> AfterFirstScene;

  /// Runs one frame, `realSeconds` after the last. While paused, only real time passes.
  void Tick(double realSeconds);

  // Each of these tells the components first and then raises its event. No change, no call.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  /// A pause, and then the quit.
  void Quit();
  static inline StaticEvent<bool> PauseChanged;
  static inline StaticEvent<bool> FocusChanged;
  static inline StaticEvent<> Quitting;

  bool IsPaused() const { return _isPaused; }

  /// Asks whoever ticks the application to quit after this frame.
  void RequestQuit() { _isQuitRequested = true; }
  bool IsQuitRequested() const { return _isQuitRequested; }

 private:
  ApplicationOptions _options;
  bool _isPaused = false;
  bool _isFocused = true;
  bool _isQuitRequested = false;
  bool _hasQuit = false;
};

}  // namespace gc
