/*
 * Binds the fields of a particle system to their names in content and checks the values once they
 * are read. Bursts go through their own `Describe`. The check guards what the emitter divides by
 * or counts with, such as the duration.
 */
#include "engine/particles/particle_settings.h"

namespace gc {
namespace {

void Check(const ParticleSettings& settings) {
  // Written as `!(x > 0)` so that NaN fails too, which `x <= 0` would let through.
  if (!(settings.duration > 0)) Fail("duration is above 0");
  if (!(settings.lifetime.x > 0 && settings.lifetime.y > 0)) Fail("lifetime is above 0");
  if (!(settings.size.x > 0 && settings.size.y > 0)) Fail("size is above 0");
  if (Normalized(settings.direction) == Vec3()) Fail("direction is not zero");
  for (const ParticleBurst& burst : settings.bursts) {
    // Bursts are counted in whole durations, so in a run of 2 seconds one at 2 would fire at 0
    // instead.
    if (burst.time < 0 || burst.time >= settings.duration) Fail("a burst's time lies within the duration");
  }
}

}  // namespace

void ParticleBurst::Describe(Fields& fields) {
  fields.Add("time", time);
  fields.Require("count", count);
}

void ParticleSettings::Describe(Fields& fields) {
  fields.Add("delay", delay);
  fields.Add("duration", duration);
  fields.Add("loop", loop);
  fields.Add("prewarm", prewarm);
  fields.Add("rate", rate);
  fields.Add("bursts", bursts);
  fields.Add("maxParticles", maxParticles);

  fields.Add("shape", shape);
  fields.Add("direction", direction);
  fields.Add("angle", angle);
  fields.Add("radius", radius);
  fields.Add("box", box);
  fields.Add("lifetime", lifetime);
  fields.Add("speed", speed);
  fields.Add("size", size);
  fields.Add("rotation", rotation);
  fields.Add("spin", spin);
  fields.Add("tumble", tumble);
  fields.Add("colors", colors);

  fields.Add("gravity", gravity);
  fields.Add("drag", drag);
  fields.Add("sway", sway);
  fields.Add("follow", follow);
  fields.Add("collidesWith", collidesWith);
  fields.Add("sizeOverLife", sizeOverLife);
  fields.Add("alphaOverLife", alphaOverLife);
  fields.Add("colorOverLife", colorOverLife);

  fields.Add("sprite", sprite);
  fields.Add("model", model);
  fields.Add("aspect", aspect);
  fields.Add("stretch", stretch);
  fields.Add("additive", additive);
  fields.Add("order", order);

  // Waits for the whole object, because a burst's time can only be judged once the duration is
  // known.
  fields.AfterRead([this] { Check(*this); });
}

}  // namespace gc
