/*
 * Each particle hit adds a fixed step to one liquid's level; SetLevel clamps the sum, so hits on a
 * full volume leave it at 1.
 */
#include "engine/liquid/liquid_pouring.h"

namespace gc {

GC_COMPONENT(LiquidPouring);

void LiquidPouring::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("liquid", _liquid);
  fields.Add("step", _step);
}

void LiquidPouring::OnCreate() {
  if (!_liquid) _liquid = Object().GetInChildren<LiquidVolume>(Search::IncludeInactive);
  if (!_liquid) Fail("there is no LiquidVolume to pour into");
}

void LiquidPouring::OnParticleHit(ParticleSystem&, Vec3) { _liquid->SetLevel(_liquid->Level() + _step); }

}  // namespace gc
