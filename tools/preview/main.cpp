// Draws scenes, templates and models to a PNG, lit as in the game, for whoever is making them.

#include <CLI/CLI.hpp>

#include "engine/application.h"
#include "engine/core/error.h"
#include "engine/render/gl_context.h"
#include "stage.h"

namespace gc::preview {
namespace {

// The lists other than the required paths start with one entry, because ShotsOf multiplies by the
// length of each list and an empty one would leave no shots. An empty camera name means that no
// object is looked through.
struct Options {
  std::vector<std::string> paths;
  std::vector<std::string> cameras{""};
  std::vector<float> turns{Shot().turn};
  std::vector<float> seconds{0};
  std::string out = "preview.png";
  int columns = 4;
  Shot shot;
};

// The options declared here keep references into the Options object, and CLI11 writes through them
// while it parses, so that object must still be alive then.
void Declare(CLI::App& app, Options& options) {
  using Triple = std::array<float, 3>;
  Shot& shot = options.shot;
  const auto point = [&app](const char* name, std::optional<Vec3>& value, const char* help) {
    const auto set = [&value](const Triple& given) { value = Vec3(given[0], given[1], given[2]); };
    app.add_option_function<Triple>(name, set, help)->delimiter(',');
  };
  // Values are split at commas. Refusing extra arguments keeps "--seconds 0,1 Levels/Level_1" from
  // taking the path as a third value.
  const auto list = [&app](const char* name, auto& values, const char* help) {
    app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
  };
  const auto setSize = [&shot](const std::array<int, 2>& size) { shot.size = IVec2(size[0], size[1]); };

  app.add_option("paths", options.paths, "Resource paths, such as Levels/Level_1")->required();
  app.add_option("--out", options.out, "The PNG to write")->capture_default_str();
  app.add_option_function<std::array<int, 2>>("--size", setSize, "WxH of each picture")
      ->delimiter('x')
      ->check(CLI::Range(1, 8192));
  app.add_option("--columns", options.columns, "Pictures in a row of the sheet")->check(CLI::PositiveNumber);
  list("--seconds", options.seconds, "Time to let pass first; a picture for each");
  list("--camera", options.cameras, "Objects to look through; a picture for each");
  list("--turn", options.turns, "Degrees round a framed subject; a picture for each");
  app.add_option("--pitch", shot.pitch, "Degrees down on to a framed subject");
  point("--from", shot.from, "x,y,z to look from");
  point("--at", shot.at, "x,y,z to look at");
  app.add_option("--fov", shot.fieldOfView, "Vertical field of view")->check(CLI::Range(1, 170));
  list("--show", shot.shown, "Objects to switch on");
  list("--hide", shot.hidden, "Objects to switch off");
}

std::vector<Shot> ShotsOf(const Options& options) {
  std::vector<Shot> shots{options.shot};
  // Replaces each shot by one copy per value, so the list multiplied last varies fastest: two
  // paths and three times give the first path at all three times, then the second. The exchange
  // moves the old list out, so the loop does not walk the vector that it is growing.
  const auto multiply = [&shots]<class T>(T Shot::*member, const std::vector<T>& values) {
    for (const Shot& shot : std::exchange(shots, {})) {
      for (const T& value : values) shots.emplace_back(shot).*member = value;
    }
  };
  multiply(&Shot::path, options.paths);
  multiply(&Shot::camera, options.cameras);
  multiply(&Shot::turn, options.turns);
  multiply(&Shot::seconds, options.seconds);
  return shots;
}

/// Returns the number of engine errors met on the way.
int Run(const Options& options) {
  const std::unique_ptr<GlContext> context = GlContext::Offscreen();
  std::vector<Image> pictures;
  int errors = 0;
  for (Shot& shot : ShotsOf(options)) {
    // Take ticks the current application, so one must exist around the call. Each shot gets a new
    // one with the same seed.
    const Application application({.seed = 1});
    // The first picture settles the size of those that follow. Otherwise Take could choose a
    // different size for each kind of content on the same sheet.
    if (!pictures.empty()) shot.size = pictures.front().Size();
    pictures.push_back(Take(shot));
    errors += Errors::Count();
  }
  (pictures.size() == 1 ? pictures.front() : Image::Sheet(pictures, options.columns)).SavePng(options.out);
  return errors;
}

}  // namespace
}  // namespace gc::preview

int main(int argc, char** argv) try {
  CLI::App app("Draws scenes, templates and models to a PNG. Several pictures make one sheet.");
  gc::preview::Options options;
  gc::preview::Declare(app, options);
  CLI11_PARSE(app, argc, argv);
  // Engine errors give a failing exit code even though the picture has been written by then.
  return gc::preview::Run(options) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "preview: {}\n", error.what());
  return EXIT_FAILURE;
}
