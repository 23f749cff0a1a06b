/*
 * Switches a set of mask images as one, and lets an element's enabled events drive them in
 * reverse.
 */
#include "ui/toolkit/mask_behaviour.h"

#include "ui/toolkit/ui_element.h"

namespace gc::JXToolbox::Behaviours::UI {

GC_COMPONENT(MaskBehaviour);
GC_COMPONENT(ElementMaskBehaviour);

void MaskBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("masks", _masks);
}

void MaskBehaviour::Enable(bool value) {
  for (const Ref<CanvasImage>& mask : _masks) mask->Object().SetActive(value);
}

void ElementMaskBehaviour::Describe(Fields& fields) {
  MaskBehaviour::Describe(fields);
  fields.Add("element", _element);
}

void ElementMaskBehaviour::Initialize() {
  MaskBehaviour::Initialize();
  if (!_element) _element = Get<Views::Elements::UIElement>();
}

void ElementMaskBehaviour::OnCreate() {
  // This runs the overridden `Initialize`, which fills an unset `_element`, so it must come before
  // the subscription below.
  MaskBehaviour::OnCreate();
  _element->EnableStateChanged.Add(this, &ElementMaskBehaviour::OnElementEnableStatusChanged);
}

}  // namespace gc::JXToolbox::Behaviours::UI
