/*
 * Builds shader programs from a frame, an optional body and a set of flags, and feeds them
 * uniforms. Programs keeps each one it has built and puts it in use; the Set and Apply calls write
 * to whichever program is in use, so Use has to come before them. Linking is followed by one pass
 * over the active uniforms, which fixes the locations and texture units that the later calls look
 * up.
 */
#include "engine/render/gpu/program.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gpu/device.h"

namespace gc::gpu {
namespace {

// GLSL wants the version line first, so the macros of a variant are added after this text.
// SHADOW_WARP gives (1, 1) at depth 0.5 and (2^20, 2^-50) at depth 1; the clamp keeps both powers
// within the range of a float.
constexpr std::string_view kPreamble = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
#define SHADOW_WARP(depth) exp2(vec2(40.0, -100.0) * (clamp(depth, 0.0, 1.0) - 0.5))
)";

constexpr std::pair<bool Variant::*, std::string_view> kMacros[] = {
    {&Variant::mainTexture, "MAIN_TEXTURE"}, {&Variant::emissionMap, "EMISSION_MAP"},
    {&Variant::transparent, "TRANSPARENT"},  {&Variant::distanceField, "DISTANCE_FIELD"},
    {&Variant::depthOnly, "DEPTH_ONLY"},     {&Variant::positions, "POSITIONS"},
    {&Variant::fromDepth, "FROM_DEPTH"},     {&Variant::world, "WORLD"},
    {&Variant::perVertex, "PER_VERTEX"}};

constexpr std::pair<std::string_view, int> kFixedUnits[] = {{"_MainTex", kMainUnit},
                                                            {"_EmissionMap", kEmissionUnit},
                                                            {"uShadowMap", kShadowUnit},
                                                            {"uCreases", kCreasesUnit}};

using LogText = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum stage, const std::string& source, std::string_view name) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while it is attached, so its status can still
  // be read below, and goes when DropStages detaches it.
  glDeleteShader(shader);

  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled) return;
  LogText log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  Fail("the shader {} does not compile: {}", name, log.data());
}

/// A linked program does not need its stages, which are large.
void DropStages(GLuint program) {
  std::array<GLuint, 2> stages{};
  glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
  for (const GLuint stage : stages) glDetachShader(program, stage);
}

}  // namespace

Program::Program(const Shader& frame, const Shader* body, Variant variant) {
  std::string head(kPreamble);
  for (const auto& [isOn, macro] : kMacros) {
    if (variant.*isOn) head += fmt::format("#define {}\n", macro);
  }

  const std::string& name = (body ? *body : frame).name;
  AttachStage(Id(), GL_VERTEX_SHADER, head + "#define VERTEX\n#define VARYING out\n#line 1\n" + frame.text,
              name);
  AttachStage(Id(), GL_FRAGMENT_SHADER,
              head + "#define VARYING in\n#line 1\n" + frame.text + "\n#line 1\n" + (body ? body->text : ""),
              name);
  glLinkProgram(Id());

  GLint isLinked = GL_FALSE;
  glGetProgramiv(Id(), GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    LogText log{};
    glGetProgramInfoLog(Id(), log.size(), nullptr, log.data());
    Fail("the shader {} does not link: {}", name, log.data());
  }
  DropStages(Id());
  FindUniforms();
}

void Program::FindUniforms() {
  // The sampler units set below go to the program in use.
  glUseProgram(Id());
  GLint count = 0;
  glGetProgramiv(Id(), GL_ACTIVE_UNIFORMS, &count);
  int nextUnit = kFirstFreeUnit;

  for (GLint index = 0; index < count; ++index) {
    std::array<char, 128> text{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(Id(), index, text.size(), nullptr, &size, &type, text.data());
    // GL reports an array as `name[0]`; cutting at the bracket lets it be set by its plain name.
    const std::string name(text.data(), std::strcspn(text.data(), "["));
    const int location = glGetUniformLocation(Id(), name.c_str());
    _locations.emplace_back(name, location);

    int unit = 0;
    if (type == GL_SAMPLER_2D) {
      const auto* fixed = std::ranges::find(kFixedUnits, name, [](const auto& entry) { return entry.first; });
      // Samplers not listed in kFixedUnits get units of their own in the order GL reports them,
      // from kFirstFreeUnit up.
      unit = fixed == std::end(kFixedUnits) ? nextUnit++ : fixed->second;
      glUniform1i(location, unit);
    }
    // A leading underscore marks a uniform that Apply fills from the material; the others are left
    // to Set.
    if (name.starts_with('_')) _properties.push_back({name, location, type, unit});
  }
}

int Program::Location(std::string_view name) const {
  for (const auto& [known, location] : _locations) {
    if (known == name) return location;
  }
  // GL ignores a write to location -1, so callers may set uniforms that a variant does not use.
  return -1;
}

void Program::Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }

void Program::Set(std::string_view name, Vec2 value) const { glUniform2fv(Location(name), 1, &value.x); }

void Program::Set(std::string_view name, Vec3 value) const { glUniform3fv(Location(name), 1, &value.x); }

// `values` must not be empty, since its front is read.
void Program::Set(std::string_view name, std::span<const Vec4> values) const {
  glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}

void Program::Set(std::string_view name, const glm::mat3& value) const {
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(std::string_view name, const Mat4& value) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Apply(const Material& material) const {
  for (const Property& property : _properties) {
    const Vec4 value = material.GetVector(property.name);
    switch (property.type) {
      case GL_FLOAT: glUniform1fv(property.location, 1, &value.x); break;
      case GL_FLOAT_VEC2: glUniform2fv(property.location, 1, &value.x); break;
      case GL_FLOAT_VEC3: glUniform3fv(property.location, 1, &value.x); break;
      case GL_FLOAT_VEC4: glUniform4fv(property.location, 1, &value.x); break;
      case GL_SAMPLER_2D: {
        // A material without this texture gets the white one, so that the unit does not keep what
        // an earlier draw bound there.
        const Asset<Texture> texture = material.GetTexture(property.name);
        (texture ? *texture : Device::Get().white).Bind(property.unit);
        break;
      }
      default: Fail("the shader property {} is not a float, a vector or a texture", property.name);
    }
  }
}

const Program& Programs::Use(std::string_view frame, const Shader* body, Variant variant) {
  // A program is compiled only when its key is new. The body counts by its hash, or 0 for none, so
  // a body with another hash gets a program of its own.
  const Program& program =
      _programs.try_emplace({body ? body->hash : 0, variant, frame}, Text(frame), body, variant)
          .first->second;
  // A program found in the map need not be the one in use.
  glUseProgram(program.Id());
  return program;
}

const Shader& Programs::Text(std::string_view name) {
  // The first request for a name adds an empty entry, which is then loaded; later ones reuse it.
  Asset<Shader>& text = _texts[name];
  if (!text) text = Asset<Shader>::Load(fmt::format("Shaders/Pipeline/{}", name));
  return *text;
}

}  // namespace gc::gpu
