#pragma once

#include "engine/liquid/liquid_volume.h"
#include "engine/particles/particle_target.h"

namespace gc {

/// Raises a liquid's level for each particle that hits a collider on or below its object.
class LiquidPouring : public Component, public ParticleTarget {
 public:
  void Describe(Fields& fields) override;
  void OnParticleHit(ParticleSystem& system, Vec3 point) override;

 protected:
  void OnCreate() override;

 private:
  Ref<LiquidVolume> _liquid;  ///< When not given, the first on or below its object.
  float _step = 0.004f;
};

}  // namespace gc
