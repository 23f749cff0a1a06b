/*
 * Runs the real application frame by frame and tells what a frame costs. Launch hooks Draw to the
 * drawing phase, so a later Tick runs Draw inside itself and subtracts the time that Draw leaves
 * in _drawingMs. A label set by Snap waits for the next Draw, and pictures gather until
 * SavePictures empties the list.
 */
#include "playtest/session.h"

#include <chrono>
#include <cstdlib>

#include "app/launch.h"
#include "engine/content/content.h"
#include "engine/core/frame.h"
#include "engine/core/screen.h"
#include "engine/render/render.h"
#include "engine/storage/settings.h"

namespace gc::playtest {
namespace {

constexpr int kThumbnailWidth = 360;
constexpr int kSheetColumns = 6;

std::filesystem::path MakeDataFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "green-counter-playtest-XXXXXX";
  // mkdtemp writes the real name over the Xs in place, so pattern holds the new folder's path
  // afterwards.
  if (!mkdtemp(pattern.data())) Fail("cannot make the folder {}", pattern);
  return pattern;
}

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Members are built in order of declaration, so the data folder and any GL context exist before
// the application. The options are held by reference and must outlive the session.
Session::Session(const Options& options)
    : _options(options),
      _dataFolder(options.dataFolder.empty() ? MakeDataFolder() : options.dataFolder),
      _context(options.bench || !options.shotsFolder.empty() ? GlContext::Offscreen() : nullptr),
      _application(std::make_unique<Application>(
          ApplicationOptions{.dataFolder = _dataFolder, .seed = options.seed})) {}

Session::~Session() {
  // The application is destroyed before its folder is deleted. A folder given in the options is
  // kept, and the error code stops a failed removal from throwing out of the destructor.
  _application->Quit();
  _application.reset();
  std::error_code ignored;
  if (_options.dataFolder.empty()) std::filesystem::remove_all(_dataFolder, ignored);
}

void Session::Launch() {
  Screen::FitTo(Vec2(_options.screen));
  // Without a tracker the game plays on the settings that it last received.
  if (!_options.settingsFile.empty())
    Settings::SetString("settings", Content::ReadText(_options.settingsFile));

  LaunchGame(*_application,
             {.level = _options.level,
              .platform = {.network = _network, .linkOpener = std::make_shared<ClosedLinks>()}});
  Frame::On(FramePhase::Drawing).Add(this, &Session::Draw);
}

FrameCost Session::Tick() {
  // Zeroed so that a frame without drawing reports none. A tick of 12 ms with 5 ms in Draw gives 7
  // and 5.
  _drawingMs = 0;
  const double total = MillisecondsOf([this] { _application->Tick(FrameSeconds()); });
  return {total - _drawingMs, _drawingMs};
}

void Session::Pause(double seconds) {
  _application->SetFocused(false);
  _application->SetPaused(true);
  _application->Tick(seconds);
  _application->SetPaused(false);
  _application->SetFocused(true);
}

void Session::Draw() {
  std::string label = std::exchange(_pendingLabel, {});
  _drawingMs = MillisecondsOf([&] {
    if (!label.empty() && !_options.shotsFolder.empty()) {
      _pictures.emplace_back(std::move(label), Render::ToImage(_options.screen.x, _options.screen.y));
    } else if (_options.bench) {
      Render::ToNowhere(_options.screen);
    }
  });
}

void Session::SavePictures(const std::string& name) {
  if (_pictures.empty()) return;

  // A picture of 1080 by 2160 shrinks to 360 by 720; one narrower than 360 keeps its size.
  const int width = std::min(kThumbnailWidth, _options.screen.x);
  std::vector<Image> thumbnails;
  for (const auto& [label, picture] : std::exchange(_pictures, {})) {
    picture.SavePng(_options.shotsFolder / name / fmt::format("{:02}-{}.png", thumbnails.size() + 1, label));
    thumbnails.push_back(picture.Shrunk(width, width * picture.Height() / picture.Width()));
  }
  const int columns = std::min(kSheetColumns, static_cast<int>(thumbnails.size()));
  Image::Sheet(thumbnails, columns).SavePng(_options.shotsFolder / (name + ".png"));
}

}  // namespace gc::playtest
