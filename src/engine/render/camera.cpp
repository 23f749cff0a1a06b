#include "engine/render/camera.h"

#include "engine/core/screen.h"

namespace gc {

GC_COMPONENT(Camera);

namespace {

Global<std::vector<Ref<Camera>>> enabledCameras;

}  // namespace

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : *enabledCameras) {
    if (camera && !camera->IsDoomed()) return camera;
  }
  return nullptr;
}

void Camera::Describe(Fields& fields) {
  Component::Describe(fields);
  _lens.Describe(fields);
  fields.Add("background", _background);
}

float Camera::Aspect() const { return Screen::Aspect(); }

View Camera::GetView(float aspect) const { return {Object().Position(), Object().Rotation(), _lens, aspect}; }

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1));
}

Vec2 Camera::ScreenToViewportPoint(Vec2 point) const { return point / Screen::Size(); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, _lens.nearClip});
  return {origin, Normalized(ScreenToWorldPoint({point, _lens.farClip}) - origin)};
}

void Camera::OnEnable() { enabledCameras->emplace_back(this); }

void Camera::OnDisable() { std::erase(*enabledCameras, Ref<Camera>(this)); }

}  // namespace gc
