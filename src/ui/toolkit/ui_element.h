#pragma once

#include "engine/canvas/canvas_rect.h"
#include "ui/toolkit/activation_animation_behaviour.h"
#include "ui/toolkit/bound_action.h"
#include "ui/toolkit/component_base.h"

namespace gc::JXToolbox::Views::Elements {

/// Shows and hides a container, at once or through an activation animation. Content can bind "Show" and
/// "Hide".
class UIElement : public Behaviours::ComponentBase, public IBindable {
 public:
  Event<bool> ActiveStateChanging;
  /// After the animation; not for one that the next change cut short.
  Event<bool> ActiveStateChanged;

  void Describe(Fields& fields) override;
  void Initialize() override;
  bool Perform(std::string_view operation) override;

  /// Its own object, unless content names another.
  SceneObject& Container() const { return _container ? *_container : Object(); }
  Ref<CanvasRect> ContainerRect() const {
    return _containerRect ? _containerRect : Container().Get<CanvasRect>();
  }
  bool IsActive() const { return Container().IsActiveSelf(); }
  bool AnimateActivation() const { return _animatesThisChange; }

  /// Hidden, it stays hidden until the same key, and every other, has shown it again.
  void SetActive(bool active, const std::string& key = {}, bool animate = true);
  /// Shows it without an animation, if any key held it.
  void ClearActiveLocks();

 protected:
  virtual void InternalActive(bool active);
  virtual void OnActivationAnimationEnd(bool active) { Settle(active); }
  virtual void OnLockerActiveStatusChanged(bool locked) { InternalActive(!locked); }

  bool HasActivationAnimator() const { return static_cast<bool>(_activationAnimator); }

 private:
  void Settle(bool active);

  Ref<SceneObject> _container;
  Ref<CanvasRect> _containerRect;
  Ref<Behaviours::UI::ActivationAnimationBehaviour>
      _activationAnimator;  ///< Else the one on its object, if any.
  bool _animatesThisChange = false;
  Behaviours::KeyLock _activeLock;
};

class ImageElement : public UIElement {};

}  // namespace gc::JXToolbox::Views::Elements
