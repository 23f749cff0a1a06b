#pragma once

#include "game/tools/tool_behaviour.h"

namespace gc {

class QRPaymentJobBehaviour;
class QrReaderProgressBarElement;

/// The hand scanner. A drag anywhere slides it level over the counter; it completes its job when its ray has
/// rested on a code for long enough without a break.
class QRReaderDeviceTool : public ToolBehaviour {
 public:
  void Describe(Fields& fields) override;
  void ActivateTool() override;

  /// Where the reader is looking.
  Ray ScanRay() const { return {ToolTransform->Position(), _rayDirection}; }
  bool IsReading() const { return _progress > 0; }

  Ref<SceneObject> deviceTransform;  ///< The model. Its rotation aims the ray, which leaves along -x.

 protected:
  void OnPhysicsStep() override;
  void OnUpdate() override;
  void PressPerformed() override;

 private:
  Routine HapticRoutine();
  Ref<QRPaymentJobBehaviour> QrJob() const;

  float _moveSpeed = 2;  ///< Hundredths of a unit in a step.
  LayerMask _qrLayer;
  Ref<QrReaderProgressBarElement> _readerProgressBar;  ///< The first below it, unless content names one.
  float _progressFinishThreshold = 2;                  ///< Seconds.
  /// The corners of the room that it has, from its rest point. They keep it in view.
  Vec3 _reachMin{-1, 0, -1};
  Vec3 _reachMax{1, 0, 1};

  Vec2 _inputStartPos;
  Vec3 _rayDirection;
  float _progress = 0;  ///< Seconds on the code.
  bool _jobCompleted = true;
  RoutineHandle _hapticRoutine;
};

}  // namespace gc
