#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace gc::preview {

/// How one piece of content is to be looked at.
struct Shot {
  std::string path;    ///< The resource path of a scene, a template or a model.
  std::string camera;  ///< The name of an object to look through.
  std::optional<Vec3> from;
  std::optional<Vec3> at;
  std::optional<float> fieldOfView;
  float turn = 25;   ///< For a framed picture: degrees round the subject from its -z side,
  float pitch = 22;  ///< and degrees down on to it.
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
  float seconds = 0;
  std::optional<IVec2> size;
};

/// Sets the content up in the running application, lets its time pass, and draws it.
Image Take(const Shot& shot);

}  // namespace gc::preview
