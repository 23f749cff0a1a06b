/*
 * Turns the preview about its local vertical axis without end; each loop adds 360 degrees in 10
 * seconds at constant speed, so the joins do not show.
 */
#include "ui/screens/panels/premium_tool_model_behaviour.h"

#include "engine/tween/tween.h"

namespace gc {
namespace {

constexpr float kTurnSeconds = 10;

}  // namespace

GC_COMPONENT(PremiumToolModelBehaviour);

void PremiumToolModelBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("displayPosition", displayPosition);
}

void PremiumToolModelBehaviour::OnStart() {
  Tween::LocalRotate(Object(), Vec3(0, 360, 0), kTurnSeconds, RotateMode::LocalAxisAdd)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever);
}

}  // namespace gc
