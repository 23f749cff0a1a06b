#pragma once

#include "engine/canvas/button.h"

namespace gc::KorvaxNavigation::Demo {

/// Opens the sample scene's panel, and each of its other screens at the click of a button.
class NavigationDemo : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  Ref<Button> _popupButton;
  Ref<Button> _overlayButton;
  Ref<Button> _asyncPopupButton;
  int _asyncWaitSeconds = 2;
};

}  // namespace gc::KorvaxNavigation::Demo
