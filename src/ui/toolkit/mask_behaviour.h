#pragma once

#include <vector>

#include "engine/canvas/canvas_image.h"
#include "ui/toolkit/component_base.h"

namespace gc::JXToolbox::Behaviours::UI {

/// Images that are shown and hidden together, to cover something.
class MaskBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;
  virtual void Initialize() { _initialized = true; }
  bool Initialized() const { return _initialized; }

  const std::vector<Ref<CanvasImage>>& Masks() const { return _masks; }
  void Enable(bool value);

 protected:
  void OnCreate() override { Initialize(); }

 private:
  std::vector<Ref<CanvasImage>> _masks;
  bool _initialized = false;
};

/// Shows its masks when an element becomes disabled, and hides them when it becomes enabled.
class ElementMaskBehaviour : public MaskBehaviour {
 public:
  void Describe(Fields& fields) override;
  void Initialize() override;

  Ref<ComponentBase> Element() const { return _element; }

 protected:
  void OnCreate() override;
  virtual void OnElementEnableStatusChanged(bool status) { Enable(!status); }

 private:
  Ref<ComponentBase> _element;  ///< Else the `UIElement` on its object.
};

}  // namespace gc::JXToolbox::Behaviours::UI
