/*
 * Lists the enabled cameras in the order they were enabled, and converts points between world and
 * screen. The first in the list without a target texture is the main one. Screen conversions go by
 * way of viewport points, through a View built afresh from the object's pose and the lens.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/render/render_texture.h"

namespace gc {

GC_COMPONENT(Camera);

namespace {

Global<std::vector<Ref<Camera>>> enabledCameras;

}  // namespace

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : *enabledCameras) {
    if (camera && !camera->IsDoomed() && !camera->_targetTexture) return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::WithTargetTexture() {
  std::vector<Ref<Camera>> cameras = *enabledCameras;
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera || !camera->_targetTexture; });
  return cameras;
}

void Camera::Describe(Fields& fields) {
  Component::Describe(fields);
  _lens.Describe(fields);
  fields.Add("background", _background);
  fields.Add("textureSize", _textureSize);
}

float Camera::Aspect() const { return Screen::Aspect(); }

View Camera::GetView(float aspect) const { return {Object().Position(), Object().Rotation(), _lens, aspect}; }

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  // The 1 leaves the distance alone: at 800 by 600, (0.5, 0.5, 7) becomes (400, 300, 7).
  return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // Two points at different depths give the direction for an orthographic lens too, whose rays do
  // not meet at the camera.
  const Vec3 origin = ScreenToWorldPoint({point, _lens.nearClip});
  return {origin, Normalized(ScreenToWorldPoint({point, _lens.farClip}) - origin)};
}

void Camera::OnEnable() {
  // OnDisable keeps the texture, so enabling again reuses it.
  if (_textureSize > 0 && !_targetTexture)
    _targetTexture = std::make_shared<RenderTexture>(_textureSize, _textureSize);
  enabledCameras->emplace_back(this);
}

void Camera::OnDisable() { std::erase(*enabledCameras, Ref<Camera>(this)); }

}  // namespace gc
