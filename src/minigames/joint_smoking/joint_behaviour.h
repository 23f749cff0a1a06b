#pragma once

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"

namespace gc {

/// How a joint is held: in one hand, or in both.
enum class SmokeType { Default, Sandwich };

/// Shows a joint burning down. Its model's first blend shape is the burnt stub, and its second material the
/// ember.
class JointBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Lights it, whole.
  void Init();
  /// Drawn on, the ember glows; left alone, it smokes.
  void Inhale(bool state);
  /// Leaves it as it looks now.
  void Dispose();

  gc::SmokeType SmokeType() const { return _smokeType; }
  /// From 1, whole, to 0.
  float Remaining() const { return _remaining; }
  void SetRemaining(float remaining) { _remaining = remaining; }

 protected:
  void OnPhysicsStep() override;

 private:
  Routine SparkingRoutine();
  std::string SparkingKey() const { return fmt::format("SparkingRoutine{}", InstanceId()); }

  gc::SmokeType _smokeType = gc::SmokeType::Default;
  Ref<ParticleSystem> _smokeParticle;  ///< Is kept facing straight up, so it emits along its z.
  Ref<MeshRenderer> _skinnedMeshRenderer;
  Ref<SceneObject> _referenceEdgeStartPoint;
  Ref<SceneObject> _referenceEdgeFinishPoint;
  Ref<SceneObject> _edge;  ///< Travels with the ember.

  float _remaining = 1;
  bool _init = false;
  bool _inhaling = false;
  Asset<Material> _weed;
  float _inhaleProgress = 0;  ///< The ember's glow, from 0 to 1.
};

}  // namespace gc
