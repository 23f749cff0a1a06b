#pragma once

#include <span>

#include "engine/particles/particle.h"
#include "engine/render/painter.h"

namespace gc {

/// Sprites face the viewer and are painted oldest first; models are painted from far to near.
void PaintParticles(Painter& painter, const ParticleSettings& settings, std::span<const Particle> particles);

/// Round all that `PaintParticles` would paint.
Bounds ParticleBounds(const ParticleSettings& settings, std::span<const Particle> particles);

}  // namespace gc
