/*
 * Loads a shader's text and notes its hash and flags.
 */
#include "engine/render/shader.h"

namespace gc {

GC_ASSET(Shader);

std::shared_ptr<Shader> Shader::FromFile(const std::filesystem::path& file) {
  auto shader = std::make_shared<Shader>();
  shader->name = file.filename();
  shader->text = Content::ReadText(file);
  shader->hash = std::hash<std::string>()(shader->text);
  // Both flags come from a plain text search, so a mention inside a GLSL comment sets them too.
  shader->isDoubleSided = shader->text.find("#pragma double_sided") != std::string::npos;
  shader->discards = shader->text.find("discard") != std::string::npos;
  return shader;
}

}  // namespace gc
