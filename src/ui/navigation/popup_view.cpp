/*
 * Runs a popup's opening and closing around animations that a subclass may replace. Each path
 * hides the close button first. ClosePopupNow skips the closing animation but finishes through
 * FinishClosing, and a click goes through the manager.
 */
#include "ui/navigation/popup_view.h"

#include "ui/navigation/nav.h"

namespace gc::KorvaxNavigation::Models {

bool PopupView::OpenPopup(const std::shared_ptr<PopupParams>& params) {
  Open(params);
  SetCloseButtonVisibility(false);
  OpeningAnimation();
  return true;
}

bool PopupView::RestorePopup(const std::any& info) {
  Restore(info);
  SetCloseButtonVisibility(false);
  OpeningAnimation();
  return true;
}

void PopupView::Close() {
  SetCloseButtonVisibility(false);
  ClosingAnimation();
}

void PopupView::ClosePopupNow() {
  SetCloseButtonVisibility(false);
  FinishClosing();
}

void PopupView::CloseButtonClicked() {
  if (IsCloseButtonShowing()) Nav::Popup()->Close();
}

}  // namespace gc::KorvaxNavigation::Models
