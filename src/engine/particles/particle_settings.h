#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/model/model.h"
#include "engine/render/sprite.h"
#include "engine/scene/layers.h"

namespace gc {

/// Each particle draws a value between the two. In content: `[min, max]`, or one number.
using ParticleRange = Vec2;

/// Where particles are born, and which way they fly.
enum class EmitterShape {
  Cone,    ///< On a disc of `radius`, within `angle` of `direction`.
  Sphere,  ///< Within `radius`, outwards.
  Ring,    ///< Spread evenly round `direction` at `radius`, outwards.
  Box,     ///< Within `box`, within `angle` of `direction`.
};

struct ParticleBurst {
  float time = 0;  ///< Seconds into each run.
  int count = 0;

  void Describe(Fields& fields);
};

/// All that content says about a particle system (see docs/effects.md). Lengths grow with its object's scale.
struct ParticleSettings {
  // When
  float delay = 0;
  float duration = 1;  ///< Seconds of one run.
  bool loop = false;
  bool prewarm = false;  ///< Starts as if it had been playing for a particle's life.
  float rate = 0;        ///< Particles a second.
  std::vector<ParticleBurst> bursts;
  int maxParticles = 200;

  // Birth
  EmitterShape shape = EmitterShape::Cone;
  Vec3 direction = kUp;  ///< In the object's space.
  float angle = 15;
  float radius = 0;
  Vec3 box{1};
  ParticleRange lifetime{1};
  ParticleRange speed{1};
  ParticleRange size{0.1f};  ///< A sprite's height; a model's scale.
  ParticleRange rotation{0};
  ParticleRange spin{0};      ///< Degrees a second, in the plane of the picture.
  ParticleRange tumble{0};    ///< Degrees a second, end over end.
  std::vector<Color> colors;  ///< Each particle takes one; white without any.

  // Life
  float gravity = 0;    ///< Acceleration down the world; below 0 they rise.
  float drag = 0;       ///< The rate at which speed dies away, a second.
  float sway = 0;       ///< The top speed of a slow wandering from side to side.
  bool follow = false;  ///< Live particles move and grow with the object.
  LayerMask collidesWith;
  Curve sizeOverLife{1};
  Curve alphaOverLife{1};
  std::vector<Color> colorOverLife;  ///< Evenly spaced.

  // Look
  Asset<Sprite> sprite;  ///< A plain square without one.
  Asset<Model> model;    ///< Instead of a sprite: small, convex, and shaded by a fixed light.
  float aspect = 1;      ///< Width over height, beyond the sprite's own.
  float stretch = 0;     ///< Above 0, it points the way it flies and trails that many seconds of its way.
  bool additive = false;
  int order = 0;

  void Describe(Fields& fields);
};

}  // namespace gc
