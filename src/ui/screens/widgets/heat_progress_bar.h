#pragma once

#include "engine/scene/component.h"

namespace gc {

/// A dial whose arrow sweeps clockwise through half a turn. Its first child holds all that shows.
class HeatProgressBar : public Component {
 public:
  /// In the order of the sweep; each is an eighth of a turn.
  enum class Area { Red, Orange, Blue, Green };

  /// `angle` is the arrow's z angle less 360: the negative of how far it has swept.
  static Area GetArea(float angle);

  void Describe(Fields& fields) override;

  /// Shows the dial with its arrow at the start.
  void Activate();
  void Deactivate() { Content().SetActive(false); }
  /// Starts or stops the arrow, and returns the area under it.
  Area ToggleState(bool state);

  /// Degrees that the arrow had swept when it last moved.
  float Angle() const { return _angle; }
  Ref<SceneObject> ArrowRotator() const { return _arrowRotator; }

  bool IsNormalGameplay = true;
  bool Finished = false;  ///< The arrow has passed the half turn. Nothing here clears it.

 protected:
  void OnCreate() override { _startRotation = _arrowRotator->Rotation(); }
  void OnUpdate() override;

 private:
  SceneObject& Content() const { return Object().Child(0); }
  float ArrowAngle() const { return _arrowRotator->EulerAngles().z; }

  Ref<SceneObject> _arrowRotator;
  float _rotateSpeed = 40;  ///< Degrees a second.
  Quat _startRotation;
  float _angle = 0;
  bool _rotating = false;
};

}  // namespace gc
