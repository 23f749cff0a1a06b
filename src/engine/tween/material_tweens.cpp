/*
 * Builds tweens of a material's colour or number from a getter and a setter. The lambdas capture
 * by copy, so they keep their own asset handle and property name after the call returns.
 */
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace gc {

Tween Tween::MaterialColor(TweenTarget owner, Asset<Material> material, Color to, float seconds,
                           std::string property) {
  return Value(
      owner, [=] { return material->GetColor(property); },
      [=](Color color) { material->SetColor(property, color); }, to, seconds);
}

Tween Tween::MaterialFloat(TweenTarget owner, Asset<Material> material, float to, float seconds,
                           std::string property) {
  return Value(
      owner, [=] { return material->GetFloat(property); },
      [=](float value) { material->SetFloat(property, value); }, to, seconds);
}

}  // namespace gc
