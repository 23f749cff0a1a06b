/*
 * Opens the panel at once and ties three buttons to the popup, overlay and async popup, each named
 * by a string.
 */
#include "toolbox/samples/navigation_demo.h"

#include "ui/navigation/nav.h"

namespace gc::KorvaxNavigation::Demo {

GC_COMPONENT(NavigationDemo);

void NavigationDemo::Describe(Fields& fields) {
  Component::Describe(fields);
  // `OnStart` uses the buttons without a null check, hence `Require` and not `Add`.
  fields.Require("popupButton", _popupButton);
  fields.Require("overlayButton", _overlayButton);
  fields.Require("asyncPopupButton", _asyncPopupButton);
  fields.Add("asyncWaitSeconds", _asyncWaitSeconds);
}

void NavigationDemo::OnStart() {
  Nav::Panel()->Open("MyPanel");
  _popupButton->Clicked.Add(this, [] { Nav::Popup()->Register("MyPopup"); });
  _overlayButton->Clicked.Add(this, [] { Nav::Overlay()->Open("MyOverlay"); });
  _asyncPopupButton->Clicked.Add(this, [this] {
    // Built anew at each click, with the wait time as it stands then.
    Nav::Popup()->Register(std::make_shared<AsyncPopupParams>("MyAsyncPopup", _asyncWaitSeconds));
  });
}

}  // namespace gc::KorvaxNavigation::Demo
