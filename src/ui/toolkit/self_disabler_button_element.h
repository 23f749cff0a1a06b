#pragma once

#include "engine/canvas/button.h"

namespace gc::JXToolbox::Views::Elements {

/// Lets a canvas button be clicked once.
class SelfDisablerButtonElement : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void OnClick() { _button->SetInteractable(false); }

 protected:
  void OnCreate() override { _button->Clicked.Add(this, &SelfDisablerButtonElement::OnClick); }

 private:
  Ref<Button> _button;
};

}  // namespace gc::JXToolbox::Views::Elements
