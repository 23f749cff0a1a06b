#pragma once

#include "engine/canvas/label.h"
#include "engine/physics/listeners.h"
#include "engine/scene/template.h"

namespace gc {

/// A key of the registration desk. It is pressed through its collider, not through the input controller.
class RegisterKey : public Component, public ColliderPressListener {
 public:
  void Describe(Fields& fields) override;
  /// The cap goes down and up, unless it is doing so already.
  void Animate();

 protected:
  Ref<SceneObject> _button;  ///< The cap.

 private:
  bool _isAnimating = false;
};

/// Types one letter, once.
class RegisterButtonBehaviour : public RegisterKey {
 public:
  Event<char, RegisterButtonBehaviour&> ButtonPressed;

  void Describe(Fields& fields) override;
  void OnColliderPressed() override { ButtonPressed.Raise(_buttonChar, *this); }

  void Initialize(char letter, Color color);
  char Letter() const { return _buttonChar; }

  /// Vanishes in a puff.
  void Pop();
  void ToggleSelf(bool shown) const { Object().SetActive(shown); }
  void ReactivateButton() const { ToggleSelf(true); }
  void ExterminateButton() const { Object().Destroy(); }

 private:
  Ref<Label> _buttonText;
  Template<> _particle;
  Ref<SceneObject> _particleSpawnTransform;

  char _buttonChar = 0;
};

class RegisterDeleteButton : public RegisterKey {
 public:
  void Initialize(Action<> onClickAction) { _onClickAction = std::move(onClickAction); }
  void OnColliderPressed() override;

 private:
  Action<> _onClickAction;
};

/// Clears a key's puff away.
class RegisterButtonParticleBehaviour : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace gc
