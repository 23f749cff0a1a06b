#pragma once

#include "ui/navigation/content_manager_base.h"
#include "ui/navigation/overlay_view.h"

namespace gc::KorvaxNavigation {

class OverlayManager : public ContentManagerBase {
 public:
  Ref<OverlayView> ActiveOverlayView() const { return ActiveView().As<OverlayView>(); }
  Ref<OverlayView> PreviousOverlayView() const { return _previousOverlayView; }
  Ref<OverlayView> GetOverlayView(const std::string& contentType) const {
    return FindView(contentType).As<OverlayView>();
  }

  /// Animated. Refused, and empty, while an overlay is active.
  Ref<OverlayView> Open(const std::string& contentType);
  /// Does not check for an active overlay.
  virtual Ref<OverlayView> Open(const std::shared_ptr<OverlayParams>& params);

  void Close() override;
  void CloseButtonClicked();

 protected:
  void ContentClosed(bool isSuccess) override;

 private:
  Ref<OverlayView> _previousOverlayView;
};

}  // namespace gc::KorvaxNavigation
