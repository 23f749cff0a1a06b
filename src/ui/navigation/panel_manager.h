#pragma once

#include "ui/navigation/content_manager_base.h"
#include "ui/navigation/panel_view.h"

namespace gc::KorvaxNavigation {

class PanelManager : public ContentManagerBase {
 public:
  Ref<PanelView> ActivePanelView() const { return ActiveView().As<PanelView>(); }
  Ref<PanelView> PreviousPanelView() const { return _previousPanelView; }
  /// Fails for a content type that is not defined.
  Ref<PanelView> GetPanelView(const std::string& contentType) const;

  /// Refused, and empty, while a panel is active.
  virtual Ref<PanelView> Open(const std::shared_ptr<PanelParams>& params);
  Ref<PanelView> Open(const std::string& contentType) {
    return Open(std::make_shared<PanelParams>(contentType));
  }

  /// Closes the active panel at once and opens the new one a physics step's time later; at once when none is
  /// active. Does nothing when that panel is the active one.
  void ChangePanel(const std::shared_ptr<PanelParams>& params);
  void ChangePanel(const std::string& contentType) {
    ChangePanel(std::make_shared<PanelParams>(contentType));
  }

  void Close() override;

 protected:
  void ContentClosed(bool isSuccess) override;

 private:
  Ref<PanelView> _previousPanelView;
};

}  // namespace gc::KorvaxNavigation
