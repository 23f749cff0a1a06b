#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/render/gl_context.h"
#include "playtest/options.h"
#include "playtest/simulated_phone.h"

namespace gc::playtest {

/// How long the machine took over one frame.
struct FrameCost {
  double logicMs = 0;
  double drawingMs = 0;
};

/// The real game, launched off screen on the simulated clock, in a data folder of its own.
class Session : public Tracked {
 public:
  explicit Session(const Options& options);
  ~Session() override;

  void Launch();
  FrameCost Tick();
  double FrameSeconds() const { return 1 / _options.framesPerSecond; }

  /// Minimises the game for that long.
  void Pause(double seconds);
  void SetConnected(bool isConnected) { _network->isUp = isConnected; }

  /// Has the next frame photographed, when pictures are wanted.
  void Snap(std::string label) { _pendingLabel = std::move(label); }
  /// Saves the pictures since the last call, and a contact sheet of them, under a name such as "01-level-8".
  void SavePictures(const std::string& name);

 private:
  void Draw();

  const Options& _options;
  std::filesystem::path _dataFolder;
  std::unique_ptr<GlContext> _context;
  std::shared_ptr<SimulatedNetwork> _network = std::make_shared<SimulatedNetwork>();
  std::unique_ptr<Application> _application;

  double _drawingMs = 0;
  std::string _pendingLabel;
  std::vector<std::pair<std::string, Image>> _pictures;
};

}  // namespace gc::playtest
