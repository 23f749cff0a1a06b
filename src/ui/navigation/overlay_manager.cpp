/*
 * Opens and closes overlays on top of the shared content manager. Opening by content type builds
 * params and hands them to the other overload, which initializes the view and lets it start its
 * own opening. Closing likewise only starts the view's close.
 */
#include "ui/navigation/overlay_manager.h"

#include "foundations/kvx_log.h"

namespace gc::KorvaxNavigation {
namespace {

const KvxLog kLog("ContentManagerBase", DebugLevels::Info);

}  // namespace

GC_COMPONENT(OverlayManager);

Ref<OverlayView> OverlayManager::Open(const std::string& contentType) {
  if (ActiveView()) {
    kLog.Error(fmt::format("Can NOT open {} overlay because {} is ALREADY active!", contentType,
                           ActiveContentType()));
    return nullptr;
  }
  return Open(std::make_shared<OverlayParams>(contentType));
}

Ref<OverlayView> OverlayManager::Open(const std::shared_ptr<OverlayParams>& params) {
  if (params) kLog.Debug("Opening Overlay: " + params->ContentType);
  const Ref<OverlayView> view = Initialize(params).As<OverlayView>();
  // An empty view is returned as it is, with nothing started.
  if (view) view->OpenOverlay(params);
  return view;
}

void OverlayManager::Close() {
  ContentManagerBase::Close();
  if (!ActiveView()) return;

  kLog.Debug("Closing Overlay: " + ActiveContentType());
  ActiveView()->Close();
}

void OverlayManager::CloseButtonClicked() {
  if (ActiveView()) {
    ActiveOverlayView()->CloseButtonClicked();
  } else {
    kLog.Error("ActivePopupView is NULL!");
  }
}

void OverlayManager::ContentClosed(bool isSuccess) {
  if (ActiveView()) {
    // Recorded before the base handler runs, while the view that is closing can still be read as
    // the active one.
    _previousOverlayView = ActiveOverlayView();
    kLog.Debug("Overlay Closed: " + ActiveContentType());
  }
  ContentManagerBase::ContentClosed(isSuccess);
}

}  // namespace gc::KorvaxNavigation
