#pragma once

#include "engine/math/math.h"

namespace gc {

class ParticleSystem;

/// A component that hears of the particles that hit a collider on its object or below it. Only the nearest
/// one above the collider is told.
class ParticleTarget {
 public:
  virtual ~ParticleTarget() = default;

  /// Once for each particle, which has died at `point`.
  virtual void OnParticleHit(ParticleSystem& source, Vec3 point) = 0;
};

}  // namespace gc
