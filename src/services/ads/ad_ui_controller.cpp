/*
 * Ties the overlay to the wait for a rewarded video. Initialize connects the handlers, and
 * `isWaiting` goes back to false at whichever comes first, the stop event or the finished video,
 * so each wait closes its overlay once.
 */
#include "services/ads/ad_ui_controller.h"

#include "services/ads/kvx_ad_controller.h"
#include "ui/navigation/nav.h"

namespace gc::AdUiController {
namespace {

Global<bool> isWaiting;

void OnWaitStarted() {
  if (std::exchange(*isWaiting, true)) return;

  Nav::Overlay()->CloseAndDo([] {
    // The wait may have ended while the last overlay was closing, and nothing would close this one.
    if (*isWaiting) Nav::Overlay()->Open(CommonContentTypes::LoadingOverlay);
  });
}

void OnWaitStopped() {
  if (std::exchange(*isWaiting, false)) Nav::Overlay()->Close();
}

void OnAdFinished(AdFormat format, AdUserResult result) {
  // A video that finishes with no wait pending returns here and leaves the current overlay alone.
  if (format != AdFormat::RewardedVideo || !std::exchange(*isWaiting, false)) return;

  if (result == AdUserResult::NotAvailable) {
    Nav::Overlay()->CloseAndDo([] { Nav::Overlay()->Open(AdContentTypes::AdsNotReadyOverlay); });
  } else {
    Nav::Overlay()->Close();
  }
}

}  // namespace

void Initialize() {
  KvxAdController::StartedToWaitForRewardedVideo.Add(OnWaitStarted);
  KvxAdController::StoppedToWaitForRewardedVideo.Add(OnWaitStopped);
  KvxAdController::AdFinished.Add(OnAdFinished);
}

}  // namespace gc::AdUiController
