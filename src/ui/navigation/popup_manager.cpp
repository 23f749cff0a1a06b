/*
 * Feeds popups to the screen from a list that serves as both stack and queue. Registering adds an
 * entry at the front or back and starts the pump, the OpenFromQueue coroutine, which waits until
 * ShouldOpen agrees, then takes the front entry and opens or restores it. The pump gives up while
 * a popup is active or the panel is animating; the popup's close or the panel's event starts it
 * again.
 */
#include "ui/navigation/popup_manager.h"

#include "engine/canvas/canvas.h"
#include "foundations/coroutine_controller.h"
#include "ui/navigation/nav.h"

namespace gc::KorvaxNavigation {
namespace {

// With a canvas order of 10 on the manager's object, popups get 15; without a canvas the base is 0
// and they get 5.
constexpr int kOrderAboveParent = 5;

const KvxLog kLog("PopupManager", DebugLevels::Info);

bool Lists(const PopupManager::ListContainer& list, const std::string& contentType) {
  return std::ranges::find(list, contentType) != list.end();
}

Ref<PanelView> ActivePanel() {
  const Ref<PanelManager> panels = Nav::Panel();
  return panels ? panels->ActivePanelView() : nullptr;
}

}  // namespace

GC_COMPONENT(PopupManager);

PopupManager::ViewInfo PopupManager::ViewInfo::CreateRestoreInfo(const std::string& contentType,
                                                                 std::any restoreArgs) {
  // The params come from the view itself. A missing view, or one whose params are not PopupParams,
  // leaves them null, and the public Restore refuses such an entry.
  const Ref<PopupView> view = Nav::Popup()->GetPopupView(contentType);
  return {view ? std::dynamic_pointer_cast<PopupParams>(view->Params()) : nullptr, true,
          std::move(restoreArgs)};
}

void PopupManager::Describe(Fields& fields) {
  ContentManagerBase::Describe(fields);
  fields.Add("panelBlackListDictionary", _panelBlackListDictionary);
  fields.Add("noDuplicateList", _noDuplicateList);
  fields.Add("shouldOpenPopup", ShouldOpenPopup);
}

void PopupManager::OnStart() {
  ContentManagerBase::OnStart();
  if (const Ref<Canvas> canvas = Get<Canvas>()) _parentOrder = canvas->Order();
}

int PopupManager::CurrentOrder() const { return _parentOrder + kOrderAboveParent; }

void PopupManager::Register(const std::shared_ptr<PopupParams>& params) {
  const std::string& contentType = params->ContentType;
  kLog.Debug("REGISTER POPUP: " + contentType);
  // The check covers the listed types only. For those, the active popup counts as a duplicate just
  // as a waiting one does.
  if (Lists(_noDuplicateList, contentType) &&
      (CompareActiveContentType(contentType) || ExistsInQueue(contentType))) {
    kLog.Error("Same content with type " + contentType + " exists in queue. Discarding...");
    return;
  }

  // Raised before the entry joins the list, so a listener does not find it there yet.
  IncomingPopupScreen.Raise();
  // This writes to the caller's own params object. ShouldOpen judges the list as it stands before
  // this entry is added.
  if (IsBlacklisted(params) || !ShouldOpen()) params->NavigationType = NavigationType::Stack;
  if (params->NavigationType == NavigationType::Stack) {
    _waitStackQueue.Push(ViewInfo::CreateOpenInfo(params));
  } else {
    _waitStackQueue.Enqueue(ViewInfo::CreateOpenInfo(params));
  }
  StartPump();
}

void PopupManager::Register(const std::string& contentType, NavigationType navigationType) {
  Register(std::make_shared<PopupParams>(contentType, navigationType));
}

bool PopupManager::Restore(const std::string& contentType, std::any restoreArgs) {
  ViewInfo entry = ViewInfo::CreateRestoreInfo(contentType, std::move(restoreArgs));
  if (!entry.Params) {
    kLog.Error("ATTEMPTED TO RESTORE A POPUP NEVER OPENED BEFORE! THIS IS NOT ALLOWED!");
    return false;
  }

  kLog.Debug("REGISTER POPUP FOR RESTORE: " + contentType);
  IncomingPopupScreen.Raise();
  _waitStackQueue.Push(std::move(entry));
  StartPump();
  return true;
}

Ref<PopupView> PopupManager::Open(const std::shared_ptr<PopupParams>& params) {
  const Ref<PopupView> view = Activate(params);
  // A view that declines to open is reported as empty, the same as one that could not be
  // initialized.
  return view && view->OpenPopup(params) ? view : nullptr;
}

Ref<PopupView> PopupManager::Open(const std::string& contentType, NavigationType navigationType) {
  return Open(std::make_shared<PopupParams>(contentType, navigationType));
}

Ref<PopupView> PopupManager::Restore(const ViewInfo& entry) {
  const Ref<PopupView> view = Activate(entry.Params);
  return view && view->RestorePopup(entry.RestoreArgs) ? view : nullptr;
}

Ref<PopupView> PopupManager::Activate(const std::shared_ptr<PopupParams>& params) {
  const Ref<PopupView> view = Initialize(params).As<PopupView>();
  // Set before the caller starts the opening, so the view can already read its order from the
  // params.
  if (view) params->SortingOrder = CurrentOrder();
  return view;
}

void PopupManager::Close() {
  kLog.Debug("Closing...");
  ContentManagerBase::Close();
  if (!ActiveView()) return;

  kLog.Warning("Closing active view...", "Close");
  ActivePopupView()->ClosePopup();
}

void PopupManager::CloseNow() {
  kLog.Debug("Closing Now!");
  ContentManagerBase::Close();
  if (!ActiveView()) return;

  kLog.Warning("Closing active view Now!", "Close");
  ActivePopupView()->ClosePopupNow();
}

void PopupManager::Close(const std::string& contentType) {
  if (MayClose(contentType)) Close();
}

void PopupManager::CloseNow(const std::string& contentType) {
  if (MayClose(contentType)) CloseNow();
}

bool PopupManager::MayClose(const std::string& contentType) const {
  // With nothing active the answer is also true, and the close that follows stops at its own check
  // for an active view.
  if (!ActiveView() || CompareActiveContentType(contentType)) return true;

  kLog.Warning("Popup is NOT active: " + contentType);
  return false;
}

void PopupManager::CloseButtonClicked() {
  if (ActiveView()) {
    ActivePopupView()->CloseButtonClicked();
  } else {
    kLog.Error("ActivePopupView is NULL!");
  }
}

void PopupManager::ContentClosed(bool isSuccess) {
  ContentManagerBase::ContentClosed(isSuccess);
  // The pump is started after a fixed update, not from inside the closing call.
  CoroutineController::DoAfterFixedUpdate({this, [this] { StartPump(); }});
}

bool PopupManager::ExistsInQueue(const std::string& contentType) const {
  return std::ranges::any_of(_waitStackQueue,
                             [&](const ViewInfo& entry) { return entry.Params->ContentType == contentType; });
}

bool PopupManager::IsBlacklisted(const std::shared_ptr<PopupParams>& params) const {
  const Ref<PanelView> panel = ActivePanel();
  if (!params || !panel) return false;

  const ListContainer* admitted = _panelBlackListDictionary.TryGetValue(panel->ContentType());
  // A panel whose entry lists A and B refuses C, and one whose entry is an empty list refuses
  // every popup.
  return admitted && !Lists(*admitted, params->ContentType);
}

bool PopupManager::ShouldOpen(bool shouldRegisterForPanelOpen) {
  const std::optional<ViewInfo> front = _waitStackQueue.PeekStack();
  // ForceShow on the front entry overrides the panel's list, but not ShouldOpenPopup.
  if (ShouldOpenPopup && front && front->Params->ForceShow) return true;

  // Either the active popup or the front one can be the refused one. An empty list with nothing
  // active is not blocked, which lets the pump run on and raise AllPopupsClosed.
  const bool isBlocked =
      (ActiveView() && IsBlacklisted(std::make_shared<PopupParams>(ActiveContentType()))) ||
      (front && IsBlacklisted(front->Params));
  if (isBlocked && shouldRegisterForPanelOpen) {
    // Removing the old subscription first keeps repeated checks from adding up to several restarts
    // for one opened panel.
    Nav::Panel()->Opened.RemoveAll(this);
    Nav::Panel()->Opened.AddOnce(this, &PopupManager::PanelOnOpened);
    CoroutineController::StopCoroutine(OpenFromQueue());
  }
  return !isBlocked && ShouldOpenPopup;
}

void PopupManager::StartPump(bool skipAnimations) {
  // Replaces a pump already under way, so three popups registered in a row leave one pump, not
  // three.
  CoroutineController::StartCoroutine(OpenFromQueue(skipAnimations), /*overrideIfExists=*/true);
}

Routine PopupManager::OpenFromQueue(bool skipAnimations) {
  while (!ShouldOpen(/*shouldRegisterForPanelOpen=*/true)) co_await NextFrame();
  // Another popup may become active during this wait, hence the check for an active view after it.
  co_await EndOfFrame();
  // The entry is taken only after these checks, so giving up here leaves it at the front.
  if (ActiveView() || (!skipAnimations && WaitsForPanelAnimations())) co_return;

  const std::optional<ViewInfo> entry = _waitStackQueue.Pop();
  if (!entry) {
    // With A and B waiting, A's close leads to B, and B's close to a run that finds nothing and
    // raises this.
    AllPopupsClosed.Raise();
  } else if (entry->Restore) {
    Restore(*entry);
  } else {
    Open(entry->Params);
  }
}

/// When the panel is still animating, has the pump start again once it has finished.
bool PopupManager::WaitsForPanelAnimations() {
  const Ref<IPanelAnimationsHandler> panel = ActivePanel().As<IPanelAnimationsHandler>();
  // A panel that does not offer the handler interface holds no popup back.
  if (!panel || panel->IsAnimationsFinished()) return false;

  panel->AllAnimationsFinished.RemoveAll(this);
  panel->AllAnimationsFinished.AddOnce(this, &PopupManager::OnAllPanelAnimationsFinished);
  return true;
}

void PopupManager::PanelOnOpened(const std::string& /*contentType*/) { StartPump(); }

// The event already says the animations are over, so this run does not ask the panel again.
void PopupManager::OnAllPanelAnimationsFinished(bool /*isSkipped*/) { StartPump(/*skipAnimations=*/true); }

}  // namespace gc::KorvaxNavigation
