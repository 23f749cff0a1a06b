/*
 * Holds the list of switched-on cameras, oldest first, from which the leader is picked.
 */
#include "engine/camera/virtual_camera.h"

#include <ranges>

namespace gc {

GC_COMPONENT(VirtualCamera);

namespace {

Global<std::vector<Ref<VirtualCamera>>> switchedOn;

}  // namespace

Ref<VirtualCamera> VirtualCamera::Leading() {
  for (const Ref<VirtualCamera>& camera : *switchedOn | std::views::reverse) {
    // A camera that is doomed but still listed is passed over, so the lead falls back to the one
    // switched on before it.
    if (camera && !camera->IsDoomed()) return camera;
  }
  return nullptr;
}

void VirtualCamera::Describe(Fields& fields) {
  Component::Describe(fields);
  _lens.Describe(fields);
  fields.Add("lookAt", _lookAt);
  fields.Add("blendSeconds", _blendSeconds);
  fields.Add("cut", _cut);
  // Not in a hook: jobs read and move their cameras before switching them on.
  fields.AfterRead([this] {
    // Both points are in the parent's space, so the result is a local rotation.
    if (_lookAt) Object().SetLocalRotation(LookRotation(*_lookAt - Object().LocalPosition()));
  });
}

void VirtualCamera::OnEnable() { switchedOn->emplace_back(this); }

void VirtualCamera::OnDisable() { std::erase(*switchedOn, Ref<VirtualCamera>(this)); }

}  // namespace gc
