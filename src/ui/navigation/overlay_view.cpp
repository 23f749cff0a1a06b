/*
 * Runs an overlay's opening and closing, animated or at once. The params are stored at opening
 * because Close consults them again, and without them it finishes at once. A click on the button
 * goes through the manager, which calls Close here.
 */
#include "ui/navigation/overlay_view.h"

#include "ui/navigation/nav.h"

namespace gc::KorvaxNavigation::Models {

GC_COMPONENT(OverlayView);

void OverlayView::OpenOverlay(const std::shared_ptr<OverlayParams>& params) {
  _overlayParams = params;
  Open(params);
  SetCloseButtonVisibility(false);
  Object().SetLocalScale(1);
  // Unlike in Close, the params must not be null here.
  if (params->AnimationEnabled) {
    GrowThenFinishOpening();
  } else {
    FinishOpening();
  }
}

void OverlayView::Close() {
  SetCloseButtonVisibility(false);
  if (_overlayParams && _overlayParams->AnimationEnabled) {
    ShrinkThenFinishClosing();
  } else {
    FinishClosing();
  }
}

void OverlayView::CloseButtonClicked() {
  if (IsCloseButtonShowing()) Nav::Overlay()->Close();
}

}  // namespace gc::KorvaxNavigation::Models
