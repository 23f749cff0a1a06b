#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace gc {

/// What the command line asks of the game.
struct Options {
  /// Nothing after `--help`, whose text it has printed. Fails for an option that it cannot use.
  static std::optional<Options> Parse(int argc, const char* const* argv);

  IVec2 windowSize{540, 1080};
  std::filesystem::path dataFolder;
  std::filesystem::path configFile;  ///< Empty when there is none.
  std::optional<int> level;
  bool isDebugging = false;
};

/// Reads "540x1080"; nothing for any other form, or for a size that no display has.
std::optional<IVec2> ParseSize(const std::string& text);

}  // namespace gc
