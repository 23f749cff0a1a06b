#include "ui/navigation/dialog_view.h"

namespace gc::KorvaxNavigation::Models {
namespace {

constexpr float kClosedScale = 0.3f;
constexpr float kOpeningSeconds = 0.3f;
constexpr float kClosingSeconds = 0.2f;

}  // namespace

void DialogView::Describe(Fields& fields) {
  ContentBase::Describe(fields);
  fields.Add("closeButton", _closeButton);
  fields.Add("closeButtonElements", _closeButtonElements);
}

void DialogView::SetCloseButtonVisibility(bool willBeOpened) {
  if (!_closeButton) return;

  for (const Ref<SceneObject>& element : _closeButtonElements) element->SetActive(willBeOpened);
  _closeButton->Object().SetActive(willBeOpened);
  _closeButton->Clicked.Remove(this, &DialogView::CloseButtonClicked);
  if (willBeOpened) _closeButton->Clicked.Add(this, &DialogView::CloseButtonClicked);
}

void DialogView::GrowThenFinishOpening() {
  _animation.Kill();
  Object().SetLocalScale(kClosedScale);
  _animation = Tween::Scale(Object(), 1, kOpeningSeconds)
                   .SetEase(Ease::OutBack)
                   .OnComplete(this, &DialogView::FinishOpening);
}

void DialogView::ShrinkThenFinishClosing() {
  _animation.Kill();
  _animation = Tween::Scale(Object(), kClosedScale, kClosingSeconds)
                   .SetEase(Ease::InBack)
                   .OnComplete(this, &DialogView::FinishClosing);
}

void DialogView::FinishOpening() {
  _animation.Kill();
  OnOpened();
  SetCloseButtonVisibility(true);
}

void DialogView::FinishClosing() {
  _animation.Kill();
  ContentBase::Close();
  OnClosed();
}

}  // namespace gc::KorvaxNavigation::Models
