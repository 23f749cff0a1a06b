#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"

namespace gc {

/// What all content shares, from the resource "Project".
struct ProjectSettings {
  static constexpr std::string_view kSuffix = ".settings.yaml";

  static const ProjectSettings& Get();
  void Describe(Fields& fields);

  std::map<std::string, std::string, std::less<>> palette;  ///< Colour name to "#RRGGBB".
  std::vector<std::string> layers;
  std::vector<std::array<std::string, 2>> ignoredCollisions;
};

}  // namespace gc
