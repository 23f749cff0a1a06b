#pragma once

#include "ui/navigation/async_popup_view.h"
#include "ui/navigation/overlay_view.h"
#include "ui/navigation/panel_view.h"

namespace gc::KorvaxNavigation::Demo {

// The least that each kind of screen overrides: a starting point for a new one.

class MyPanel : public PanelView {
 public:
  void Open(const std::shared_ptr<PanelParams>& params) override;
  void Close() override { ContentBase::Close(); }
};

class MyPopup : public PopupView {
 public:
  void Open(const std::shared_ptr<PopupParams>& params) override;
  void Close() override { PopupView::Close(); }
};

class MyOverlay : public OverlayView {
 public:
  void Open(const std::shared_ptr<OverlayParams>& params) override;
  void Close() override { OverlayView::Close(); }
};

/// Nothing ever tells it that its content is ready, so it shows how such a popup gives up.
class MyAsyncPopup : public AsyncPopupView {
 public:
  void Open(const std::shared_ptr<PopupParams>& params) override;
  void Close() override { PopupView::Close(); }

 protected:
  bool CheckRequiredConditions(const std::shared_ptr<AsyncPopupParams>&) override { return true; }
  Routine InitializeContent() override;

 private:
  bool _isInitialized = false;
};

}  // namespace gc::KorvaxNavigation::Demo
