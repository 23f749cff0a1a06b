/*
 * Turns particles into flat-shaded vertices, either one quad facing the viewer for each particle
 * or a copy of a model. PaintParticles chooses between the two and drops empty input, on which
 * PaintSprites relies. Roll, Pitch and Aspect serve the painting, and ParticleBounds shares Aspect
 * and Trail with it so that the box matches what is drawn.
 */
#include "engine/particles/particle_painting.h"

#include <ranges>

namespace gc {
namespace {

constexpr float kShadedSide =
    0.7f;  ///< The brightness of what faces away from the light, or is seen edge on.

float Roll(const Particle& particle) { return particle.startRotation + particle.spin * particle.age; }

// Without tumble the phase is left out, or sprites that should face the viewer would be squashed
// by a random angle.
float Pitch(const Particle& particle) {
  return particle.tumble == 0 ? 0 : particle.phase + particle.tumble * particle.age;
}

// Dims the colour alone: light 0 gives 0.7 of it and light 1 all of it, at the same alpha.
Color Shaded(Color color, float light) { return (color * Lerp(kShadedSide, 1, light)).WithAlpha(color.a); }

// Width over height: a sprite of 64 by 32 with a setting of 1 gives 2.
float Aspect(const ParticleSettings& settings) {
  return settings.aspect * (settings.sprite ? settings.sprite->Size().x / settings.sprite->Size().y : 1);
}

Vec3 Trail(const ParticleSettings& settings, const Particle& particle) {
  // No longer than the way it has come, or a stream would stick out of the back of its spout.
  return particle.velocity * (particle.scale * std::min(settings.stretch, particle.age));
}

void PaintSprites(Painter& painter, const ParticleSettings& settings, std::span<const Particle> particles) {
  const Vec3 right = painter.Right();
  const Vec3 up = painter.Up();
  const float aspect = Aspect(settings);

  std::vector<FlatVertex> vertices;
  vertices.reserve(particles.size() * 4);
  for (const Particle& particle : particles) {
    const Vec3 trail = Trail(settings, particle);
    const Vec2 seenTrail(Dot(trail, right), Dot(trail, up));
    const float roll = Radians(Roll(particle));
    // A trail that can be seen sets the upward direction and overrides the roll. The roll counts
    // for a particle that stands still or flies straight along the view.
    const Vec2 top =
        Normalized(seenTrail) != Vec2() ? Normalized(seenTrail) : Vec2(-std::sin(roll), std::cos(roll));

    const float size = particle.Size(settings);
    // Tumbling is faked by squashing the height: at a pitch of 60 degrees the quad is half as
    // high. Past 90 it turns negative and the picture flips.
    const float facing = std::cos(Radians(Pitch(particle)));
    // Half a trail back, because the height grows by a whole trail: the front edge stays half a
    // size ahead of the particle and the quad stretches behind it.
    const Vec3 center = particle.Position() - trail / 2.0f;
    const Vec3 height = (right * top.x + up * top.y) * (size * facing) + trail;
    const Vec3 width = (right * top.y - up * top.x) * (size * aspect);
    const Color color = Shaded(particle.Tint(settings), std::abs(facing));
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      vertices.push_back({center + width * (uv.x - 0.5f) + height * (uv.y - 0.5f), uv, color});
    }
  }

  FlatStyle style{.blend = settings.additive ? Blend::Additive : Blend::Alpha};
  if (settings.sprite) {
    const Particle& newest = particles.back();
    // One texture serves the whole batch, chosen for the size in pixels that the newest particle
    // would have at the top of the size range.
    const float pixels = settings.size.y * newest.scale * painter.PixelsPerUnit(newest.Position());
    style.texture = &settings.sprite->TextureFor(Vec2(aspect, 1) * pixels);
  }
  painter.Quads(vertices, style);
}

void PaintModels(Painter& painter, const ParticleSettings& settings, std::span<const Particle> particles) {
  const MeshData& mesh = settings.model->Mesh();
  const Vec3 forward = painter.Forward();
  // The light comes from above and behind the viewer, so it turns with the view.
  const Vec3 toLight = Normalized(painter.Up() - forward);

  std::vector<Particle> farToNear(particles.begin(), particles.end());
  // Blending depends on the order of drawing, so the farthest go first. The span is read-only,
  // hence the copy.
  std::ranges::sort(farToNear, std::greater(), [&](const Particle& p) { return Dot(p.Position(), forward); });

  std::vector<FlatVertex> placed(mesh.vertices.size());
  std::vector<FlatVertex> triangles;
  for (const Particle& particle : farToNear) {
    const Quat rotation = Euler(Pitch(particle), particle.phase, Roll(particle));
    const float size = particle.Size(settings);
    const Color tint = particle.Tint(settings);
    // Each vertex is placed and shaded once, then reused by the triangles that share it.
    std::ranges::transform(mesh.vertices, placed.begin(), [&](const Vertex& vertex) {
      return FlatVertex{particle.Position() + rotation * vertex.position * size, vertex.uv,
                        Shaded(vertex.color * tint, Dot(rotation * vertex.normal, toLight))};
    });

    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const FlatVertex& a = placed[mesh.indices[i]];
      const FlatVertex& b = placed[mesh.indices[i + 1]];
      const FlatVertex& c = placed[mesh.indices[i + 2]];
      // Keeps triangles whose normal points back at the viewer. Otherwise the far side of a
      // translucent model would show through the near one.
      const bool facesViewer = Dot(Cross(b.position - a.position, c.position - a.position), forward) < 0;
      if (facesViewer) triangles.insert(triangles.end(), {a, b, c});
    }
  }
  painter.Triangles(triangles, {.blend = settings.additive ? Blend::Additive : Blend::Alpha});
}

}  // namespace

void PaintParticles(Painter& painter, const ParticleSettings& settings, std::span<const Particle> particles) {
  if (particles.empty()) return;

  if (settings.model) {
    PaintModels(painter, settings, particles);
  } else {
    PaintSprites(painter, settings, particles);
  }
}

Bounds ParticleBounds(const ParticleSettings& settings, std::span<const Particle> particles) {
  // A diagonal holds whichever way the particle is turned, so the box need not follow its
  // rotation. A square sprite has one of about 1.41.
  const float diagonal =
      settings.model ? Length(settings.model->Mesh().bounds.Size()) : Length(Vec2(Aspect(settings), 1));

  Bounds bounds;
  for (const Particle& particle : particles) {
    bounds.Include(Bounds::Around(particle.Position(), Vec3(diagonal * std::abs(particle.Size(settings)))));
    // Takes in the far end of the trail, which lies behind the particle.
    bounds.Include(particle.Position() - Trail(settings, particle));
  }
  return bounds;
}

}  // namespace gc
