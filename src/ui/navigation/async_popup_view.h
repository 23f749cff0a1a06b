#pragma once

#include <string>

#include "ui/navigation/popup_view.h"

namespace gc {
namespace KorvaxNavigation::Models {

/// A popup that prepares its content behind a loading overlay before it shows, and gives up after a set time.
/// Opened with plain popup params, it waits for ever.
class AsyncPopupView : public PopupView {
 public:
  bool OpenPopup(const std::shared_ptr<PopupParams>& params) override;
  void ClosePopup() override;
  void CloseButtonClicked() override;
  void OnOpened() override;

 protected:
  AsyncPopupView() = default;

  /// False closes the popup unseen. `params` is null when it was opened with plain ones.
  virtual bool CheckRequiredConditions(const std::shared_ptr<AsyncPopupParams>& /*params*/) { return true; }
  /// The popup shows when this has ended.
  virtual Routine InitializeContent();

  const std::shared_ptr<AsyncPopupParams>& GetPopupParams() const { return _popupParams; }

 private:
  Routine WaitTimer(UtcTime toBeClosedAt);
  void OnContentInitialized(bool stopped);
  void OnOverlayClosed(const std::string& contentType);

  std::shared_ptr<AsyncPopupParams> _popupParams;
  std::string _contentRoutineKey;
  std::string _waitTimerKey;
  bool _contentInitialized = false;
  bool _popupOpened = false;
};

}  // namespace KorvaxNavigation::Models

using KorvaxNavigation::Models::AsyncPopupView;

}  // namespace gc
