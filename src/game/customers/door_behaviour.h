#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace gc {

/// The shop's sliding door. It is open while anything stands in its trigger, and closes a while after.
/// Content places the leaves open; they slide along the world's x.
class DoorBehaviour : public Component, public TriggerListener {
 public:
  enum class DoorStatus { Open, Opening, Close, Closing };

  void Describe(Fields& fields) override;
  void OnTriggerStay(Collider& other) override;

  DoorStatus status = DoorStatus::Open;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Open();
  void Close();
  /// Moves each leaf to that far inside its open position.
  void Slide(float inset, float seconds, DoorStatus statusAtEnd);

  Ref<SceneObject> _doorL;
  Ref<SceneObject> _doorR;
  float _slideAmount = 0;
  float _timeout = 2;  ///< Seconds.

  float _timer = 0;
  float _doorLOpenPosX = 0;
  float _doorROpenPosX = 0;
};

}  // namespace gc
