/*
 * Runs the game from the command line, from parsing the options to the exit code. Anything thrown
 * on the way that derives from std::exception ends up in main, which prints it and reports
 * failure.
 */
#include <cstdlib>

#include "app/launch.h"
#include "app/options.h"
#include "engine/application.h"
#include "engine/window/window.h"
#include "engine/window/window_loop.h"

namespace gc {
namespace {

void Play(const Options& options) {
  LaunchOptions launch{.level = options.level, .isDebugging = options.isDebugging};
  // Read before the window is made, so a bad file ends the run without one opening.
  if (!options.configFile.empty()) launch.configuration = Configuration::Load(options.configFile);

  // The loop is given the other two, so it is declared last and destroyed first.
  Window window("Green Counter", options.windowSize);
  Application application({.dataFolder = options.dataFolder});
  WindowLoop loop(window, application, options.isDebugging);
  LaunchGame(application, launch);
  loop.Run();
}

}  // namespace
}  // namespace gc

int main(int argc, char** argv) {
  try {
    if (const auto options = gc::Options::Parse(argc, argv)) gc::Play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "green-counter: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
