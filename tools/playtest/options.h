#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/render/image.h"

namespace gc::playtest {

struct Options {
  std::optional<int> level;  ///< Played once; without it, `levelCount` levels in the game's order.
  int levelCount = 13;
  bool lose = false;
  std::uint32_t seed = 1;
  double framesPerSecond = 60;
  IVec2 screen{540, 1080};  ///< The screen's shape, and the size of its pictures.
  std::filesystem::path settingsFile;
  std::filesystem::path dataFolder;  ///< Kept; without it, a fresh folder that is removed at the end.
  int monkeyGestures = 0;
  std::filesystem::path shotsFolder;
  bool bench = false;
};

}  // namespace gc::playtest
