/*
 * Opens each sample screen through `ContentBase` and then clears `IsSuccess`, so that no earlier
 * result remains.
 */
#include "toolbox/samples/demo_views.h"

namespace gc::KorvaxNavigation::Demo {

GC_COMPONENT(MyPanel);
GC_COMPONENT(MyPopup);
GC_COMPONENT(MyOverlay);
GC_COMPONENT(MyAsyncPopup);

namespace {

constexpr float kPollSeconds = 0.1f;

}  // namespace

void MyPanel::Open(const std::shared_ptr<PanelParams>& params) {
  ContentBase::Open(params);
  IsSuccess = false;
}

void MyPopup::Open(const std::shared_ptr<PopupParams>& params) {
  ContentBase::Open(params);
  IsSuccess = false;
}

void MyOverlay::Open(const std::shared_ptr<OverlayParams>& params) {
  ContentBase::Open(params);
  IsSuccess = false;
}

void MyAsyncPopup::Open(const std::shared_ptr<PopupParams>&) {
  // The argument is ignored in favour of what `GetPopupParams` returns.
  ContentBase::Open(GetPopupParams());
  IsSuccess = false;
}

Routine MyAsyncPopup::InitializeContent() {
  // Cleared at each start, so that the wait below cannot be skipped by an earlier value.
  _isInitialized = false;
  while (!_isInitialized) co_await RealSeconds(kPollSeconds);
}

}  // namespace gc::KorvaxNavigation::Demo
