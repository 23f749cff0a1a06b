#pragma once

#include "engine/canvas/label.h"

namespace gc {

/// A line of text that the game's own keys fill in. While it is empty it shows its placeholder, and while it
/// has the focus a caret blinks after the text.
class TextField : public Component {
 public:
  void Describe(Fields& fields) override;

  const std::string& Text() const { return _label->Text(); }
  void SetText(std::string text);
  bool IsFocused() const { return _isFocused; }
  void SetFocused(bool focused);

 protected:
  void OnLateUpdate() override;

 private:
  Ref<Label> _label;
  Ref<SceneObject> _placeholder;
  Ref<SceneObject> _caret;  ///< A child of the label.

  bool _isFocused = false;
  double _blinkStart = 0;
};

}  // namespace gc
