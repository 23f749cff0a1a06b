/*
 * Opens, swaps and closes panels. Opening is refused while a panel is active, so a swap goes
 * through ChangePanel, which has the old panel closed before Open runs. Closing is passed to the
 * panel view, and the view that closes is remembered as the previous one.
 */
#include "ui/navigation/panel_manager.h"

namespace gc::KorvaxNavigation {
namespace {

const KvxLog kLog("PanelManager", DebugLevels::Info);

}  // namespace

GC_COMPONENT(PanelManager);

Ref<PanelView> PanelManager::GetPanelView(const std::string& contentType) const {
  if (!Definitions().ContainsKey(contentType))
    Fail("Content type {} is not defined as a panel!", contentType);
  return FindView(contentType).As<PanelView>();
}

Ref<PanelView> PanelManager::Open(const std::shared_ptr<PanelParams>& params) {
  if (ActiveView()) {
    kLog.Error(ActiveContentType() + " is ALREADY opened. Close it or use ChangePanel");
    return nullptr;
  }

  if (params) kLog.Debug("Opening Panel: " + params->ContentType);
  const Ref<PanelView> view = Initialize(params).As<PanelView>();
  if (view) view->OpenPanel(params);
  return view;
}

void PanelManager::ChangePanel(const std::shared_ptr<PanelParams>& params) {
  // The params are read without a null test, so a caller must pass some.
  if (CompareActiveContentType(params->ContentType)) return;

  kLog.Debug("Changing Panel To: " + params->ContentType);
  // The lambda holds its own shared pointer, which keeps the params alive until the later open.
  CloseAndDo({this, [this, params] { Open(params); }});
}

void PanelManager::Close() {
  ContentManagerBase::Close();
  if (!ActiveView()) return;

  kLog.Debug("Closing Panel: " + ActiveContentType());
  ActivePanelView()->ClosePanel();
}

void PanelManager::ContentClosed(bool isSuccess) {
  if (ActiveView()) {
    // Taken before the base handler runs, while the closing panel is still the active view.
    _previousPanelView = ActivePanelView();
    kLog.Debug("Panel Closed: " + ActiveContentType());
  }
  ContentManagerBase::ContentClosed(isSuccess);
}

}  // namespace gc::KorvaxNavigation
