#pragma once

#include <optional>

#include "app/configuration.h"
#include "platform/platform.h"

namespace gc {

class Application;

/// How one run of the game differs from the next.
struct LaunchOptions {
  Configuration configuration;
  std::optional<int> level;     ///< The debug level, for this run only.
  bool isDebugging = false;     ///< Turns the loggers on.
  Platform::Services platform;  ///< What is left null is the desktop's.
};

/// The one place where the platform is wired to the game: for the window, the playtest and the tests alike.
/// It claims the data folder and loads the first scene, and fails when either cannot be done.
void LaunchGame(Application& application, const LaunchOptions& options = {});

}  // namespace gc
