#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "foundations/singleton_behaviour.h"

namespace gc {

class VirtualCamera;

/// Fits orthographic cameras that were framed for one screen shape to this screen's, once, at its creation.
class CameraSizeScalerByAspectRatio : public SingletonBehaviour<CameraSizeScalerByAspectRatio> {
 public:
  void Describe(Fields& fields) override;

  /// Applies the scaling.
  void Set();

  /// The main camera's orthographic size, as last set.
  float CameraSize() const { return _cameraSize; }
  void SetCameraSize(float size);
  /// The main camera's size before any scaling.
  float DefaultSize();

  Event<>& Configured() { return _configured.Opened; }
  void DoAfterConfigure(Action<> action) { _configured.WhenOpen(std::move(action)); }

  Vec2 ReferenseAspectRatio{1080, 2160};

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<VirtualCamera>> _virtualCameras;
  Curve _modifier;  ///< Size for each unit by which the shapes differ, over that difference.
  float _defaultSize = 0;
  float _cameraSize = 0;
  Gate _configured;
};

}  // namespace gc
