/*
 * Draws a liquid by passing its level, waves and world bounds to a shader, on a material that
 * OnCreate makes and AddTo updates before each draw.
 */
#include "engine/liquid/liquid_volume.h"

namespace gc {

GC_COMPONENT(LiquidVolume);

void LiquidVolume::Describe(Fields& fields) {
  MeshRenderer::Describe(fields);
  fields.Add("level", _level);
  fields.Add("turbulence1", _turbulence1);
  fields.Add("turbulence2", _turbulence2);
  fields.Add("frequency", _frequency);
  fields.Add("speed", _speed);
  fields.Add("color", _color);
  // Reading fills _level directly, so it is passed through SetLevel to bring it into [0, 1].
  fields.AfterRead([this] { SetLevel(_level); });
}

void LiquidVolume::OnCreate() {
  _material = Material::Create(Finish::Glossy);
  _material->SetShader(Asset<Shader>::Load("Shaders/Liquid"));
  _material->SetColor(_color);
  // Before the glass round it.
  _material->SetOrder(-1);
  SetMaterials(std::vector(MaterialCount(), _material));
}

void LiquidVolume::AddTo(DrawList& list) {
  if (_level <= 0) return;

  const Bounds bounds = WorldBounds();
  const float height = bounds.Size().y;
  // The second number is the world height of the liquid's top: a box from y = 2 to 4 at level 0.25
  // gives 2.5.
  _material->SetVector("_Volume",
                       {bounds.Center().x, bounds.min.y + height * _level, bounds.Center().z, height});
  _material->SetVector("_Waves", {_turbulence1, _turbulence2, _frequency, _phase});
  MeshRenderer::AddTo(list);
}

}  // namespace gc
