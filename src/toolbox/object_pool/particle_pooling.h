#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "foundations/serializable_dictionary.h"
#include "foundations/singleton_behaviour.h"

namespace gc::JXToolbox::Packages::ParticlePooling {

/// For each effect, how many instances to make in advance.
using ParticleDictionary = SerializableDictionary<Template<ParticleSystem>, int>;

/// Fills the pools of a scene's effects.
class ParticleController : public SingletonBehaviour<ParticleController> {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnAwake() override;

 private:
  ParticleDictionary _particles;
};

/// Recycles its object when the particle system on it has stopped.
class ParticleHandlerBehaviour : public Component {
 protected:
  void OnCreate() override;
};

namespace ParticleExtensions {

/// Spawns an effect from its pool. It plays only if it does so on being enabled.
Ref<ParticleSystem> Play(const Template<ParticleSystem>& prefab, Vec3 position);

}  // namespace ParticleExtensions
}  // namespace gc::JXToolbox::Packages::ParticlePooling
