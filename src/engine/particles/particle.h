#pragma once

#include "engine/particles/particle_settings.h"

namespace gc {

/// Where a particle system is when it emits.
struct Emitter {
  Vec3 position;
  Quat rotation;
  float scale = 1;
};

/// One particle. It flies in the units of its settings, along the world's axes; `origin` and `scale` take
/// that into the world.
struct Particle {
  /// `serial` counts the system's births. The draws are not the game's.
  static Particle Born(const ParticleSettings& settings, const Emitter& emitter, int serial);

  void Fly(const ParticleSettings& settings, float seconds);

  bool IsDead() const { return age >= lifetime; }
  Vec3 Position() const { return origin + offset * scale; }
  /// In the world.
  float Size(const ParticleSettings& settings) const;
  Color Tint(const ParticleSettings& settings) const;

  Vec3 origin;
  float scale = 1;
  Vec3 offset;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
  float startRotation = 0;
  float spin = 0;
  float tumble = 0;
  float phase = 0;  ///< Degrees by which its swaying and tumbling are out of step with the others'.
  Color startColor;
};

}  // namespace gc
