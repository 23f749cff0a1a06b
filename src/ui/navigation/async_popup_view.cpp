#include "ui/navigation/async_popup_view.h"

#include "foundations/coroutine_controller.h"
#include "foundations/date_time_extensions.h"
#include "ui/navigation/nav.h"

namespace gc::KorvaxNavigation::Models {
namespace {

constexpr float kDeadlineCheckInterval = 0.1f;

const KvxLog kLog("AsyncPopupView", DebugLevels::Info);

UtcTime DeadlineAfter(int seconds) {
  if (seconds == AsyncPopupParams::kWaitForever) return DateTimeExtensions::kMaxDate;
  return Clock::UtcNow() + std::chrono::seconds(seconds);
}

std::string StartUnderDerivedKey(Routine routine, Action<bool> onFinished = {}) {
  std::string key = CoroutineController::GenerateKey(routine);
  CoroutineController::StartCoroutine(std::move(routine), key, false, std::move(onFinished));
  return key;
}

}  // namespace

bool AsyncPopupView::OpenPopup(const std::shared_ptr<PopupParams>& params) {
  _contentInitialized = false;
  _popupOpened = false;
  const auto asyncParams = std::dynamic_pointer_cast<AsyncPopupParams>(params);
  _popupParams = asyncParams ? asyncParams : std::make_shared<AsyncPopupParams>(*params);
  Initialize(_popupParams);

  if (!CheckRequiredConditions(asyncParams)) {
    Close();
    return false;
  }

  if (_popupParams->ShowLoadingOverlay) {
    Nav::Overlay()->Open(std::make_shared<OverlayParams>(_popupParams->LoadingOverlayContentType,
                                                         /*ignoreCloseButton=*/false,
                                                         /*showBackgroundImage=*/false,
                                                         /*animationEnabled=*/false));
  }
  _waitTimerKey = StartUnderDerivedKey(WaitTimer(DeadlineAfter(_popupParams->WaitTimeInSeconds)));
  _contentRoutineKey =
      StartUnderDerivedKey(InitializeContent(), {this, &AsyncPopupView::OnContentInitialized});
  return true;
}

void AsyncPopupView::ClosePopup() {
  if (!_contentInitialized) {
    CoroutineController::StopCoroutine(_contentRoutineKey);
    CoroutineController::StopCoroutine(_waitTimerKey);
    Nav::Overlay()->Close();
  }
  Close();
  _contentInitialized = false;
}

void AsyncPopupView::CloseButtonClicked() {
  if (_popupOpened) PopupView::CloseButtonClicked();
}

void AsyncPopupView::OnOpened() {
  PopupView::OnOpened();
  _popupOpened = true;
}

Routine AsyncPopupView::InitializeContent() { co_await NextFrame(); }

Routine AsyncPopupView::WaitTimer(UtcTime toBeClosedAt) {
  while (Clock::UtcNow() <= toBeClosedAt) co_await RealSeconds(kDeadlineCheckInterval);

  kLog.Info("Waiting timer has finished. Closing popup!");
  ClosePopup();
}

void AsyncPopupView::OnContentInitialized(bool stopped) {
  if (stopped) return;

  CoroutineController::StopCoroutine(_waitTimerKey);
  _contentInitialized = true;
  if (_popupParams->ShowLoadingOverlay && Nav::Overlay()->ActiveView()) {
    Nav::Overlay()->Closed.Add(this, &AsyncPopupView::OnOverlayClosed);
    Nav::Overlay()->Close();
  } else {
    OnOverlayClosed(_popupParams->LoadingOverlayContentType);
  }
}

void AsyncPopupView::OnOverlayClosed(const std::string& contentType) {
  if (contentType != _popupParams->LoadingOverlayContentType) return;

  Nav::Overlay()->Closed.RemoveAll(this);
  if (_contentInitialized) PopupView::OpenPopup(_popupParams);
}

}  // namespace gc::KorvaxNavigation::Models
