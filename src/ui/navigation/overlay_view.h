#pragma once

#include "ui/navigation/dialog_view.h"

namespace gc {
namespace KorvaxNavigation::Models {

/// A screen above the popups. It is animated when its params say so.
class OverlayView : public DialogView {
 public:
  void OpenOverlay(const std::shared_ptr<OverlayParams>& params);
  void CloseOverlay() { Close(); }

  virtual void Open(const std::shared_ptr<OverlayParams>& params) { ContentBase::Open(params); }
  void Close() override;
  void CloseButtonClicked() override;

  const std::shared_ptr<OverlayParams>& GetOverlayParams() const { return _overlayParams; }

 private:
  std::shared_ptr<OverlayParams> _overlayParams;
};

}  // namespace KorvaxNavigation::Models

using KorvaxNavigation::Models::OverlayView;

}  // namespace gc
