#pragma once

#include <any>

#include "ui/navigation/dialog_view.h"

namespace gc {
namespace KorvaxNavigation::Models {

/// A dialog over the panel. A subclass overrides `Open` to fill in its content.
class PopupView : public DialogView {
 public:
  /// These two return whether the popup is on its way to opening.
  virtual bool OpenPopup(const std::shared_ptr<PopupParams>& params);
  virtual bool RestorePopup(const std::any& info);

  virtual void Open(const std::shared_ptr<PopupParams>& params) { ContentBase::Open(params); }
  /// Shows it again with the params and callbacks of its last open.
  virtual void Restore(const std::any& /*info*/) { InternalActivateContent(); }

  /// Animated; `OnClosed` comes at the end.
  void Close() override;
  virtual void ClosePopup() { Close(); }
  virtual void ClosePopupNow();
  void CloseButtonClicked() override;

  void CleanCloseCallback() { CloseCallback = {}; }

 protected:
  PopupView() = default;

  virtual void OpeningAnimation() { GrowThenFinishOpening(); }
  virtual void ClosingAnimation() { ShrinkThenFinishClosing(); }
};

}  // namespace KorvaxNavigation::Models

using KorvaxNavigation::Models::PopupView;

}  // namespace gc
