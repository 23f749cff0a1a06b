#pragma once

#include <string>

#include "engine/content/asset.h"

namespace gc {

/// GLSL from content: a mesh's surface, or a pass over a `RenderTexture` (see docs/drawing.md). It is
/// compiled when it is first drawn with.
struct Shader {
  static constexpr std::string_view kSuffix = ".glsl";
  static std::shared_ptr<Shader> FromFile(const std::filesystem::path& file);

  std::string name;
  std::string text;
  std::size_t hash = 0;
  bool isDoubleSided = false;  ///< It says `#pragma double_sided`.
  bool discards = false;       ///< Then its shadow needs it too.
};

}  // namespace gc
