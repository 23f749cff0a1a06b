/*
 * Opens and closes a panel without animation; the params are stored before Open, so an override
 * already sees the new ones through Parameters().
 */
#include "ui/navigation/panel_view.h"

namespace gc::KorvaxNavigation::Models {

GC_COMPONENT(PanelView);

void PanelView::OpenPanel(const std::shared_ptr<PanelParams>& params) {
  _panelParams = params;
  Open(params);
}

void PanelView::ClosePanel() {
  Close();
  OnClosed();
}

std::shared_ptr<PanelParams> PanelView::GetParameters() const {
  return _panelParams ? _panelParams->CreateShallowCopy() : nullptr;
}

}  // namespace gc::KorvaxNavigation::Models
