#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace gc {

/// The built-in looks, which a model's material slot or a material's `finish` can name.
enum class Finish { Matte, Satin, Glossy, Metal, Gold, Glass, Glow };

/// How a surface looks: a shader, and values for it by name. The vertex colours are multiplied by its colour.
///
/// Every shader knows "_Color", "_MainTex", "_Metallic", "_Glossiness" and, with the keyword "_EMISSION",
/// "_EmissionColor" times "_EmissionTint" times "_EmissionMap". A value that was never set reads as zero, and
/// an empty texture is drawn as white.
class Material {
 public:
  static constexpr std::string_view kSuffix = ".material.yaml";
  static std::shared_ptr<Material> FromNode(const Node& node);

  explicit Material(Finish finish = Finish::Matte);
  static Asset<Material> Create(Finish finish = Finish::Matte);
  /// The one that all renderers share.
  static const Asset<Material>& BuiltIn(Finish finish);
  Asset<Material> Copy() const;

  /// Empty for the standard surface.
  const Asset<Shader>& GetShader() const { return _shader; }
  void SetShader(Asset<Shader> shader) { _shader = std::move(shader); }

  /// "_Color".
  Color GetColor() const { return GetColor("_Color"); }
  void SetColor(Color color) { SetColor("_Color", color); }
  /// "_MainTex".
  Asset<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Asset<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color color) { SetVector(name, color.Rgba()); }
  Vec4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vec4 value);
  Asset<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, Asset<Texture> texture);

  /// A shader reads a texture's tiling and offset as the vector `<name>_ST`.
  Vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vec2 offset);

  void EnableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.contains(keyword); }

  /// Glass, a material that says so, or one whose colour is not opaque.
  bool IsTransparent() const { return _isTransparent || Standard().color.a < 1; }
  bool IsDoubleSided() const { return _isDoubleSided || (_shader && _shader->isDoubleSided); }
  /// Transparent things are drawn by rising order, and within one order from far to near.
  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }

  /// For the renderer: the values that every shader knows.
  struct StandardValues {
    Vec4 color;
    Vec4 finish;  ///< Metallic, glossiness, unlit, glass.
    Vec4 emission;
    Vec4 textureMapping;
    const Texture* mainTexture;
    const Texture* emissionMap;
  };
  const StandardValues& Standard() const;

 private:
  Vec4 Mapping(std::string_view texture) const;

  Asset<Shader> _shader;
  std::map<std::string, Vec4, std::less<>> _values;
  std::map<std::string, Asset<Texture>, std::less<>> _textures;
  std::set<std::string, std::less<>> _keywords;
  bool _isTransparent = false;
  bool _isDoubleSided = false;
  int _order = 0;
  mutable std::optional<StandardValues> _standard;
};

}  // namespace gc
