/*
 * Derives one orthographic size from the main camera's aspect and gives it to the virtual cameras
 * and the main one. The gate opens after that, so those waiting on it read the final size.
 */
#include "game/flow/camera_size_scaler_by_aspect_ratio.h"

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"

namespace gc {

GC_COMPONENT(CameraSizeScalerByAspectRatio);

void CameraSizeScalerByAspectRatio::Describe(Fields& fields) {
  fields.Add("referenseAspectRatio", ReferenseAspectRatio);
  fields.Add("virtualCameras", _virtualCameras);
  fields.Add("modifier", _modifier);
}

void CameraSizeScalerByAspectRatio::OnCreate() {
  SingletonBehaviour::OnCreate();
  if (IsDoomed()) return;
  Set();
  _configured.Open();
}

void CameraSizeScalerByAspectRatio::Set() {
  // With the reference 1080 by 2160 (0.5), an aspect of 0.45 gives -0.1.
  const float difference = Camera::Main()->Aspect() / (ReferenseAspectRatio.x / ReferenseAspectRatio.y) - 1;
  const float size = DefaultSize() - difference * _modifier.Evaluate(difference);
  for (const Ref<VirtualCamera>& camera : _virtualCameras) camera->SetOrthographicSize(size);
  SetCameraSize(size);
}

void CameraSizeScalerByAspectRatio::SetCameraSize(float size) {
  _cameraSize = size;
  Camera::Main()->SetOrthographicSize(size);
}

float CameraSizeScalerByAspectRatio::DefaultSize() {
  // Zero means not read yet. `Set` reads this before resizing, so repeated calls don't compound.
  if (_defaultSize == 0) _defaultSize = Camera::Main()->OrthographicSize();
  return _defaultSize;
}

}  // namespace gc
