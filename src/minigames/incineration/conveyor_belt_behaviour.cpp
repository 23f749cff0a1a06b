/*
 * Moves its loads and scrolls its texture at one shared speed while a job runs. The static job
 * events switch it on and off, and both the update and the trigger check _started.
 */
#include "minigames/incineration/conveyor_belt_behaviour.h"

namespace gc {
namespace {

constexpr double kTilesPerUnit = 0.58;  ///< The belt's material must be tiled to match.

}  // namespace

GC_COMPONENT(ConveyorBeltBehaviour);

void ConveyorBeltBehaviour::Describe(Fields& fields) {
  fields.Add("speed", _speed);
  fields.Require("belt", _belt);
}

void ConveyorBeltBehaviour::OnCreate() {
  _beltRenderer = _belt->Get<MeshRenderer>();
  JobBehaviour::Activated.Add(this, [this](JobBehaviour&) { _started = true; });
  JobBehaviour::Completed.Add(this, &ConveyorBeltBehaviour::OnJobCompleted);
}

void ConveyorBeltBehaviour::OnUpdate() {
  if (!_started) return;
  // Worked out from the total time, not added up by frame. At the default speed it moves 0.75 *
  // 0.58 = 0.435 tiles a second.
  const auto offset = static_cast<float>(_speed * kTilesPerUnit * Clock::Time());
  _beltRenderer->GetMaterial()->SetTextureOffset("_MainTex", {0, offset});
}

void ConveyorBeltBehaviour::OnTriggerStay(Collider& other) {
  SceneObject& load = other.Object();
  if (!_started || load.Tag() == "Belt") return;
  load.SetPosition(load.Position() + Object().Forward() * _speed * Clock::Delta());
}

void ConveyorBeltBehaviour::OnJobCompleted(JobBehaviour&, bool) {
  // A job that was already running when the belt was created may end first; the belt then keeps
  // waiting for its own.
  if (!_started) return;

  _started = false;
  JobBehaviour::Activated.RemoveAll(this);
  JobBehaviour::Completed.RemoveAll(this);
}

}  // namespace gc
