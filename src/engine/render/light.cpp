/*
 * Keeps the enabled lights in a list by the order they were enabled, and finds the current
 * lighting by searching it from the back. With no usable light, the defaults of `Lighting` apply.
 */
#include "engine/render/light.h"

#include <ranges>

namespace gc {

GC_COMPONENT(Light);

namespace {

Global<std::vector<Ref<Light>>> enabledLights;

}  // namespace

Lighting Light::Current() {
  for (const Ref<Light>& light : *enabledLights | std::views::reverse) {
    if (!light || light->IsDoomed()) continue;

    Lighting lighting = light->_lighting;
    // This turns a copy, so the stored direction stays local and turning the object turns the
    // light.
    lighting.direction = light->Object().Rotation() * lighting.direction;
    return lighting;
  }
  return {};
}

void Light::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("direction", _lighting.direction);
  fields.Add("key", _lighting.key);
  fields.Add("sky", _lighting.sky);
  fields.Add("floor", _lighting.floor);
  fields.Add("fill", _lighting.fill);
  fields.Add("shadowStrength", _lighting.shadowStrength);
  fields.Add("contactShadowStrength", _lighting.contactShadowStrength);
}

void Light::OnEnable() { enabledLights->emplace_back(this); }

void Light::OnDisable() { std::erase(*enabledLights, Ref<Light>(this)); }

}  // namespace gc
