#pragma once

#include <map>
#include <span>
#include <string>
#include <tuple>

#include "engine/render/gpu/handle.h"
#include "engine/render/material.h"

namespace gc::gpu {

/// The texture units that keep their meaning in every program. A shader's own textures come after them.
enum TextureUnit { kMainUnit, kEmissionUnit, kShadowUnit, kCreasesUnit, kFirstFreeUnit };

/// The switches of the pipeline's shaders; each defines the macro of its name.
struct Variant {
  bool mainTexture = false;
  bool emissionMap = false;
  bool transparent = false;
  bool perVertex = false;
  bool distanceField = false;
  bool depthOnly = false;
  bool positions = false;
  bool fromDepth = false;
  bool world = false;

  auto operator<=>(const Variant&) const = default;
};

/// A linked GL program. Its operations are for the one in use; they pass over a uniform that it lacks.
class Program {
 public:
  /// `body` may be null. Fails with the compiler's message.
  Program(const Shader& frame, const Shader* body, Variant variant);

  unsigned Id() const { return _handle.Id(); }
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, Vec2 value) const;
  void Set(std::string_view name, Vec3 value) const;
  void Set(std::string_view name, Vec4 value) const { Set(name, std::span(&value, 1)); }
  void Set(std::string_view name, std::span<const Vec4> values) const;
  void Set(std::string_view name, const glm::mat3& value) const;
  void Set(std::string_view name, const Mat4& value) const;
  /// Gives every uniform whose name starts with an underscore the material's value or texture of that name.
  void Apply(const Material& material) const;

 private:
  struct Property {
    std::string name;
    int location;
    unsigned type;
    int unit;
  };

  void FindUniforms();
  int Location(std::string_view name) const;

  Handle _handle{Handle::Kind::Program};
  std::vector<std::pair<std::string, int>> _locations;
  std::vector<Property> _properties;
};

/// Compiles each program once for a context.
class Programs {
 public:
  /// Puts to use the program of a file in Shaders/Pipeline, whose name is a literal, completed by `body`.
  const Program& Use(std::string_view frame, const Shader* body, Variant variant);
  /// The same for one of the pipeline's own passes over a whole target.
  const Program& UsePass(std::string_view pass, Variant variant = {}) {
    return Use("Pass", &Text(pass), variant);
  }
  /// A file in Shaders/Pipeline.
  const Shader& Text(std::string_view name);

 private:
  std::map<std::string_view, Asset<Shader>> _texts;
  std::map<std::tuple<std::size_t, Variant, std::string_view>, Program> _programs;
};

}  // namespace gc::gpu
