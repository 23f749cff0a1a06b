/*
 * Turns the command line into Options and hands them to Playthrough. The exit code is 0 when its
 * Run returns true, and 1 when it returns false or an exception reaches main.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "playtest/playthrough.h"

int main(int argc, char** argv) try {
  gc::playtest::Options options;
  // This text is what the help shows; the size in use is options.screen. The validator runs only
  // on a size that is given, so this default must match the one in Options.
  std::string screen = "540x1080";
  // Checks the text and stores the size in one go; an empty string means that it is accepted. The
  // trailing %c catches leftovers: "540x1080" reads two values and passes, while "540x1080p" reads
  // three and is refused. Each side has at most four digits.
  const CLI::Validator isSize(
      [&options](const std::string& text) {
        char rest = 0;
        const bool isSound =
            std::sscanf(text.c_str(), "%4dx%4d%c", &options.screen.x, &options.screen.y, &rest) == 2;
        return isSound && options.screen.x > 0 && options.screen.y > 0 ? ""
                                                                       : "expected a size such as 540x1080";
      },
      "WxH");

  CLI::App app(
      "Plays Green Counter off screen with a scripted player, and prints a line of JSON for each level.");
  // Kept so that --levels can exclude it: one asks for a single level, the other for a run of
  // them.
  auto* level =
      app.add_option("--level", options.level, "Play the level with this id, from launch to the claim");
  app.add_option("--levels", options.levelCount, "Play this many levels in the game's order")
      ->check(CLI::PositiveNumber)
      ->excludes(level)
      ->capture_default_str();
  app.add_flag("--lose", options.lose, "Play to lose, where the level can be lost");
  app.add_option("--seed", options.seed, "The seed of the game's generator")->capture_default_str();
  app.add_option("--fps", options.framesPerSecond, "The simulated frame rate")
      ->check(CLI::Range(10, 1000))
      ->capture_default_str();
  app.add_option("--screen", screen, "The screen's shape, and the size of its pictures")
      ->check(isSize)
      ->capture_default_str();
  app.add_option("--settings", options.settingsFile,
                 "Remote settings, as a JSON object; offers of a video are then accepted")
      ->check(CLI::ExistingFile);
  app.add_option("--data-dir", options.dataFolder,
                 "Play on the game saved in this folder, and leave it there; without it, on a new game");
  app.add_option("--monkey", options.monkeyGestures,
                 "Make this many random gestures first; then finish that level and play the next")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--shots", options.shotsFolder,
                 "Put pictures of each job and screen, and contact sheets, in this folder");
  app.add_flag("--bench", options.bench, "Draw every frame, and report timings");
  // Returns from main here after a bad argument or a request for help, before any game is started.
  CLI11_PARSE(app, argc, argv);
  return gc::playtest::Playthrough(options).Run() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "playtest: {}\n", error.what());
  return 1;
}
