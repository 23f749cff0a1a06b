/*
 * Slides an indicator along a background as weights are reported. `ToggleScaleBar` reaches the
 * bars through a static event, and showing or hiding one also starts or ends its listening to
 * `UpdateProgress`.
 */
#include "ui/screens/widgets/horizontal_scale_bar.h"

#include "engine/canvas/canvas_tween.h"

namespace gc::Assets::Game::Scripts::Views::Elements {
namespace {

constexpr float kMoveSeconds = 0.2f;

}  // namespace

GC_COMPONENT(HorizontalScaleBar);

void HorizontalScaleBar::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("content", _content);
  fields.Require("indicator", _indicator);
  fields.Require("backgroundImage", _backgroundImage);
}

void HorizontalScaleBar::OnCreate() {
  _progressMaxValue = static_cast<int>(_backgroundImage->Area().Size().x);
  _activate.Add(this, &HorizontalScaleBar::ToggleBar);
}

void HorizontalScaleBar::ToggleBar(bool isActive) {
  _content->SetActive(isActive);
  // Removed even when showing, so that showing the bar twice does not subscribe it twice.
  UpdateProgress.RemoveAll(this);
  if (!isActive) return;

  UpdateProgress.Add(this, &HorizontalScaleBar::OnUpdateProgress);
  _indicator->SetAnchoredPosition({});
}

void HorizontalScaleBar::OnUpdateProgress(float requiredWeight, float currentWeight) {
  // Full scale is twice the required weight: with 10 required, 5 gives 5 / 20 = 0.25 and 10 gives
  // 0.5, the middle.
  const float share = InverseLerp(0, 2 * requiredWeight, currentWeight);
  const Vec2 to(static_cast<float>(_progressMaxValue) * share, _indicator->AnchoredPosition().y);
  // Ends the previous move, so two tweens do not pull at the indicator when weights arrive faster
  // than a move lasts.
  Tween::KillAll(_indicator);
  CanvasTween::AnchoredMove(_indicator, to, kMoveSeconds).SetEase(Ease::Linear);
}

}  // namespace gc::Assets::Game::Scripts::Views::Elements
