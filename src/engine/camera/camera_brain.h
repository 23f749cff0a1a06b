#pragma once

#include "engine/camera/virtual_camera.h"

namespace gc {

/// Drives the `Camera` on its object: after the late hooks of each frame, it shows what the leading
/// `VirtualCamera` sees, and blends over from the present view when another takes the lead. With none, the
/// view stays.
///
/// It cuts to the first camera, and to the first after the one that it showed was destroyed: a new level does
/// not begin with a flight from the last.
class CameraBrain : public Component {
 public:
  void Describe(Fields& fields) override;

  /// True from the moment that another camera leads until the view has arrived there.
  bool IsBlending() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Shot {
    Vec3 position;
    Quat rotation;
    Lens lens;
  };

  void Follow();
  float SecondsToReach(const VirtualCamera& camera) const;

  float _blendSeconds = 1;  ///< Of scaled time, for cameras that have none of their own.
  Ref<VirtualCamera> _shown;
  Shot _from;
  float _duration = 0;
  float _elapsed = 0;
};

}  // namespace gc
