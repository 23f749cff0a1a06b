#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/content/fields.h"

namespace gc {

/// The tracker's part of the configuration file.
struct TrackerConfiguration {
  void Describe(Fields& fields);

  std::string url;
  int gameId = 0;
  std::string secretKey;  ///< GREEN_COUNTER_SECRET_KEY, when that is set.
  std::string caFile;     ///< Empty, or an authority to trust. In the file it is relative to the file.
};

/// What the configuration file says. Without one there is no tracker, and the game sends nothing.
struct Configuration {
  /// Fails, naming file, line and field, for anything that the game could not use.
  static Configuration Load(const std::filesystem::path& file);
  void Describe(Fields& fields);

  std::optional<TrackerConfiguration> tracker;
  std::optional<std::string> pingAddress;
};

}  // namespace gc
