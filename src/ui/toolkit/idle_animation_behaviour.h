#pragma once

#include "ui/toolkit/ui_element.h"

namespace gc::JXToolbox::Behaviours::UI {

/// An animation that runs while this component is enabled, which it is while its element is shown and
/// enabled.
class IdleAnimationBehaviour : public ComponentBase {
 public:
  void Describe(Fields& fields) override;

  Ref<Views::Elements::UIElement> Element() const { return _element; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void Animate(bool animate) = 0;
  virtual void OnActiveStateChanged(bool active);
  virtual void OnActiveStateChanging(bool active);
  virtual void OnEnableStateChanged(bool enabled);

 private:
  Routine DelayedStart();

  Ref<Views::Elements::UIElement> _element;
  float _delay = 0;  ///< Seconds of real time.
  RoutineHandle _delayedStart;
};

}  // namespace gc::JXToolbox::Behaviours::UI
