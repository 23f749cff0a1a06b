/*
 * Opens the overlay when there is no connection and closes it once a status change reports one.
 * The listener lives from Open to Close.
 */
#include "ui/screens/overlays/no_internet_overlay.h"

#include "foundations/internet_connection_controller.h"
#include "ui/navigation/nav.h"

namespace gc::KorvaxTemplates {

GC_COMPONENT(NoInternetOverlay);

bool NoInternetOverlay::OpenIfOffline() {
  // False lets the caller go on; on true it should drop its action, since the overlay has been
  // requested instead.
  if (InternetConnectionController::HasConnection()) return false;
  Nav::Overlay()->Open(CommonContentTypes::NoInternetOverlay);
  return true;
}

void NoInternetOverlay::Open(const std::shared_ptr<OverlayParams>& params) {
  OverlayView::Open(params);
  InternetConnectionController::StatusChanged.Add(this, &NoInternetOverlay::OnStatusChanged);
}

void NoInternetOverlay::Close() {
  OverlayView::Close();
  InternetConnectionController::StatusChanged.RemoveAll(this);
}

void NoInternetOverlay::OnStatusChanged(bool hasConnection) {
  if (hasConnection) CloseOverlay();
}

}  // namespace gc::KorvaxTemplates
