/*
 * Ties the slots of a pose to properties of scene objects. `Bind` gives each distinct property one
 * index, valid in both `_targets` and `_rest`, and `Apply` writes a pose back by that index.
 * Moves, turns and scales are relative to the transform found when binding, so they rest at 0 or
 * 1; the other kinds hold absolute values and rest at what was found.
 */
#include "engine/animation/pose_binding.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace gc {

using Kind = AnimatedProperty::Kind;

int PoseBinding::Bind(const AnimatedProperty& property, SceneObject& root) {
  // Tracks that drive the same property share one slot.
  const auto known = std::ranges::find(_targets, property, &Target::property);
  if (known != _targets.end()) return static_cast<int>(known - _targets.begin());

  Target& target = _targets.emplace_back();
  target.property = property;
  Vec4& rest = _rest.emplace_back();
  // A failed target keeps its slot, so that indices and pose sizes still agree. The object is
  // cleared because `Attach` may have found it before failing on its renderer.
  if (!Guarded(root.Life(), [&] { rest = target.Attach(root); })) target.object = nullptr;
  return static_cast<int>(_targets.size()) - 1;
}

void PoseBinding::Apply(const ChannelValues& pose) const {
  for (std::size_t i = 0; i < _targets.size(); ++i) {
    if (_targets[i].object) _targets[i].Write(pose[i]);
  }
}

Vec4 PoseBinding::Target::Attach(SceneObject& root) {
  // "." names the root itself.
  object = property.object == "." ? Ref<SceneObject>(root) : root.Find(property.object);
  if (!object) Fail("a clip animates '{}', which is not below '{}'", property.object, root.Path());
  restPosition = object->LocalPosition();
  restRotation = object->LocalRotation();
  restScale = object->LocalScale();

  const auto attachRenderer = [this]() -> MeshRenderer& {
    renderer = object->Get<MeshRenderer>();
    if (!renderer)
      Fail("a clip animates '{}' of '{}', which has no MeshRenderer", property.name, object->Path());
    return *renderer;
  };
  switch (property.kind) {
    case Kind::Move:
    case Kind::Turn: return Vec4(0);
    case Kind::Scale: return Vec4(1);
    case Kind::Active: return Vec4(object->IsActiveSelf() ? 1.0f : 0.0f);
    case Kind::BlendShape:
      blendShape = attachRenderer().BlendShapeIndex(property.name);
      return Vec4(renderer->BlendShapeWeight(blendShape));
    case Kind::MaterialFloat:
      return Vec4(attachRenderer().GetMaterial(property.slot)->GetFloat(property.name));
    case Kind::MaterialColor:
      return attachRenderer().GetMaterial(property.slot)->GetColor(property.name).Rgba();
  }
  return {};
}

void PoseBinding::Target::Write(Vec4 value) const {
  switch (property.kind) {
    // A rest height of 1 and a value of 0.5 give 1.5; for a scale, the same numbers multiply to
    // 0.5.
    case Kind::Move: return object->SetLocalPosition(restPosition + Vec3(value));
    case Kind::Turn: return object->SetLocalRotation(restRotation * Euler(Vec3(value)));
    case Kind::Scale: return object->SetLocalScale(restScale * Vec3(value));
    // Blending can leave a value between 0 and 1, so the switch is at one half.
    case Kind::Active: return object->SetActive(value.x >= 0.5f);
    case Kind::BlendShape: return renderer->SetBlendShapeWeight(blendShape, value.x);
    case Kind::MaterialFloat: return renderer->GetMaterial(property.slot)->SetFloat(property.name, value.x);
    case Kind::MaterialColor:
      return renderer->GetMaterial(property.slot)
          ->SetColor(property.name, {value.r, value.g, value.b, value.a});
  }
}

}  // namespace gc
