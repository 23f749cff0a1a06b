#pragma once

#include "engine/physics/listeners.h"
#include "engine/render/mesh_renderer.h"
#include "game/jobs/job_behaviour.h"

namespace gc {

/// Carries whatever is in its trigger forwards, for the length of one job: the first to start after its
/// creation.
class ConveyorBeltBehaviour : public Component, public TriggerListener {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTriggerStay(Collider& other) override;

 private:
  void OnJobCompleted(JobBehaviour& job, bool success);

  float _speed = 0.75f;  ///< Units a second.
  Ref<SceneObject> _belt;
  Ref<MeshRenderer> _beltRenderer;
  bool _started = false;
};

}  // namespace gc
