/*
 * Holds a surface's values, textures and keywords by name, filled first from a finish and then
 * from whatever a YAML recipe or a caller sets. The renderer reads them through `Standard`, which
 * looks the common names up once and caches the result. What changes a value, a texture or a
 * keyword must drop that cache, or the old look would go on being drawn. Shader, order and
 * sidedness are not in the cache, so setting them leaves it alone.
 */
#include "engine/render/material.h"

#include "engine/core/global.h"

namespace gc {

GC_ASSET(Material);

namespace {

struct FinishValues {
  float metallic = 0;
  float glossiness = 0;
  Color color = kWhite;
};

// Matte and Glow both take the default; Glow differs by the "_Unlit" value that the constructor
// sets. Where no colour is given it stays white, and Glass is the one finish with an alpha below
// 1.
constexpr FinishValues ValuesOf(Finish finish) {
  switch (finish) {
    case Finish::Satin: return {0, 0.55f};
    case Finish::Glossy: return {0, 0.9f};
    case Finish::Metal: return {0.9f, 0.75f};
    case Finish::Gold: return {1, 0.9f};
    case Finish::Glass: return {0, 1, kWhite.WithAlpha(0.2f)};
    default: return {0, 0.2f};
  }
}

/// What a material's YAML may say.
struct Recipe {
  Finish finish = Finish::Matte;
  Asset<Shader> shader;
  // The optional fields tell a value left out from one that is given: when left out, the finish's
  // own value stays.
  std::optional<Color> color;
  std::optional<Color> emission;
  Color emissionTint = kWhite;
  std::optional<float> metallic;
  std::optional<float> glossiness;
  Asset<Texture> texture;
  Vec2 tiling{1};
  bool transparent = false;
  bool doubleSided = false;
  int order = 0;
  std::map<std::string, Node> properties;
  std::map<std::string, Asset<Texture>> textures;

  void Describe(Fields& fields) {
    fields.Add("finish", finish);
    fields.Add("shader", shader);
    fields.Add("color", color);
    fields.Add("emission", emission);
    fields.Add("emissionTint", emissionTint);
    fields.Add("metallic", metallic);
    fields.Add("glossiness", glossiness);
    fields.Add("texture", texture);
    fields.Add("tiling", tiling);
    fields.Add("transparent", transparent);
    fields.Add("doubleSided", doubleSided);
    fields.Add("order", order);
    fields.Add("properties", properties);
    fields.Add("textures", textures);
  }
};

// A number fills x alone, a list of four is taken as it stands, and the rest is read as a colour.
// So 0.5 gives (0.5, 0, 0, 0), while a list of three goes to the colour reader.
Vec4 ReadProperty(const Node& node) {
  const bool isNumber = node.IsScalar() && node.Scalar().find_first_of("0123456789-+.") == 0;
  if (isNumber) return {ReadAs<float>(node), 0, 0, 0};
  return node.IsList() && node.Items().size() == 4 ? ReadAs<Vec4>(node) : ReadAs<Color>(node).Rgba();
}

Global<std::map<Finish, Asset<Material>>> builtIns;

}  // namespace

std::shared_ptr<Material> Material::FromNode(const Node& node) {
  const auto recipe = ReadAs<Recipe>(node);
  auto material = std::make_shared<Material>(recipe.finish);
  material->_shader = recipe.shader;
  // Or-ing keeps Glass transparent, as the constructor made it, when the recipe leaves
  // `transparent` false.
  material->_isTransparent |= recipe.transparent;
  material->_isDoubleSided = recipe.doubleSided;
  material->_order = recipe.order;

  // With Glass, a colour of alpha 1 ends up at 0.2, and one of alpha 0.5 keeps 0.5.
  if (recipe.color) {
    // Glass stays as clear as it is unless the colour says otherwise.
    material->SetColor(recipe.color->a < 1 ? *recipe.color : recipe.color->WithAlpha(material->GetColor().a));
  }
  // Without the keyword `Standard` reports no emission, whatever "_EmissionColor" holds.
  if (recipe.emission) {
    material->EnableKeyword("_EMISSION");
    material->SetColor("_EmissionColor", *recipe.emission);
  }
  material->SetColor("_EmissionTint", recipe.emissionTint);
  if (recipe.metallic) material->SetFloat("_Metallic", *recipe.metallic);
  if (recipe.glossiness) material->SetFloat("_Glossiness", *recipe.glossiness);
  material->SetMainTexture(recipe.texture);
  material->SetVector("_MainTex_ST", {recipe.tiling, 0, 0});
  // These come after the named fields, so a property called "_Color" or "_MainTex_ST" replaces
  // what was set above.
  for (const auto& [name, value] : recipe.properties) material->SetVector(name, ReadProperty(value));
  for (const auto& [name, texture] : recipe.textures) material->SetTexture(name, texture);
  return material;
}

Material::Material(Finish finish) : _isTransparent(finish == Finish::Glass) {
  const FinishValues values = ValuesOf(finish);
  SetColor(values.color);
  SetColor("_EmissionTint", kWhite);
  SetFloat("_Metallic", values.metallic);
  SetFloat("_Glossiness", values.glossiness);
  SetFloat("_Unlit", finish == Finish::Glow ? 1 : 0);
  SetFloat("_Glass", finish == Finish::Glass ? 1 : 0);
}

Asset<Material> Material::Create(Finish finish) {
  return Asset<Material>(std::make_shared<Material>(finish));
}

const Asset<Material>& Material::BuiltIn(Finish finish) {
  // The first request for a finish makes its entry. A map's elements stay where they are as others
  // are added, so the reference handed out stays good.
  Asset<Material>& material = (*builtIns)[finish];
  if (!material) material = Create(finish);
  return material;
}

Asset<Material> Material::Copy() const { return Asset<Material>(std::make_shared<Material>(*this)); }

Color Material::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view name) const {
  const auto found = _values.find(name);
  return found == _values.end() ? Vec4() : found->second;
}

void Material::SetVector(std::string_view name, Vec4 value) {
  _values.insert_or_assign(std::string(name), value);
  _standard.reset();
}

Asset<Texture> Material::GetTexture(std::string_view name) const {
  const auto found = _textures.find(name);
  return found == _textures.end() ? nullptr : found->second;
}

void Material::SetTexture(std::string_view name, Asset<Texture> texture) {
  _textures.insert_or_assign(std::string(name), std::move(texture));
  _standard.reset();
}

// The mapping of "_MainTex" is the value "_MainTex_ST": tiling in x and y, offset in z and w. When
// unset it is tiling 1 and offset 0, not the zero of `GetVector`, which would stretch one point of
// the texture over the whole surface.
Vec4 Material::Mapping(std::string_view texture) const {
  const auto found = _values.find(std::string(texture) + "_ST");
  return found == _values.end() ? Vec4(1, 1, 0, 0) : found->second;
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
  const Vec4 mapping = Mapping(name);
  return {mapping.z, mapping.w};
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
  // Writes the present tiling back along with the new offset, since both share one vector.
  SetVector(std::string(name) + "_ST", {Vec2(Mapping(name)), offset});
}

void Material::EnableKeyword(std::string_view keyword) {
  _keywords.emplace(keyword);
  _standard.reset();
}

// The texture pointers are borrowed from `_textures`, which is why `SetTexture` has to reset the
// cache. Don't hold the returned reference across a call to a setter, as that may destroy the
// values it refers to.
const Material::StandardValues& Material::Standard() const {
  if (!_standard) {
    const bool emits = IsKeywordEnabled("_EMISSION");
    _standard = StandardValues{
        .color = GetVector("_Color"),
        .finish = {GetFloat("_Metallic"), GetFloat("_Glossiness"), GetFloat("_Unlit"), GetFloat("_Glass")},
        .emission = emits ? GetVector("_EmissionColor") * GetVector("_EmissionTint") : Vec4(),
        .textureMapping = Mapping("_MainTex"),
        .mainTexture = MainTexture().Get(),
        .emissionMap = emits ? GetTexture("_EmissionMap").Get() : nullptr};
  }
  return *_standard;
}

}  // namespace gc
