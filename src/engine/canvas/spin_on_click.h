#pragma once

#include "engine/canvas/button.h"

namespace gc {

/// Has a click of a button give its own object a hop and a full turn, for scenes that are made of content
/// alone.
class SpinOnClick : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { _button->Clicked.Add(this, &SpinOnClick::Spin); }

 private:
  void Spin();

  Ref<Button> _button;
  float _hop = 0.3f;
  float _seconds = 0.9f;
};

}  // namespace gc
