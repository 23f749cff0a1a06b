/*
 * Stretches an object by the relative difference in aspect, then opens a gate so that waiting
 * actions can rely on the new scale.
 */
#include "ui/toolkit/scene_object_scaler_by_aspect_ratio.h"

#include "engine/scene/scene.h"

namespace gc::JXToolbox::Behaviours {

GC_COMPONENT(SceneObjectScalerByAspectRatio);

void SceneObjectScalerByAspectRatio::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("referenseAspectRatio", _referenseAspectRatio);
  fields.Add("match", _match);
  fields.Add("transform", _transform);
  fields.Add("camera", _camera);
}

void SceneObjectScalerByAspectRatio::OnCreate() {
  if (!_transform) _transform = Object();
  if (!_camera) _camera = Camera::Main();
  // A camera further down the same scene has not been switched on yet.
  if (!_camera) _camera = Scene::Find<Camera>();

  const float difference = _camera->Aspect() / (_referenseAspectRatio.x / _referenseAspectRatio.y) - 1;
  // At an aspect of 0.75 against 9:16, `difference` is 1/3: match 0 gives a stretch of (1.333, 1),
  // and match 0.5 gives 1.167 both ways.
  const Vec3 stretch(1 + difference * (1 - _match), 1 + difference * _match, 1);
  _transform->SetLocalScale(_transform->LocalScale() * stretch);
  _configured.Open();
}

}  // namespace gc::JXToolbox::Behaviours
