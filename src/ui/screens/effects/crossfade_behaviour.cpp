/*
 * Fades a full-screen image in and out around a level change. Both transitions finish the running
 * fade, then tint the image from its present colour to the target and call back at the end.
 */
#include "ui/screens/effects/crossfade_behaviour.h"

#include "engine/canvas/canvas_tween.h"
#include "engine/core/log.h"

namespace gc {

GC_COMPONENT(CrossfadeBehaviour);

void CrossfadeBehaviour::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("crossfadeIn", CrossfadeIn);
  fields.Require("crossfadeOut", CrossfadeOut);
}

void CrossfadeBehaviour::OnCreate() {
  if (!_triggered) Object().SetActive(false);
  if (_instance) {
    Object().Destroy();
  } else {
    _instance = this;
  }
}

Ref<CanvasImage> CrossfadeBehaviour::Image() {
  // Both colours are read once, before a fade changes the tint, so transitions call Image() before
  // they use them.
  if (!_image) {
    _image = Get<CanvasImage>();
    _openColor = _image->GetColor();
    _closeColor = _openColor.WithAlpha(0);
  }
  return _image;
}

void CrossfadeBehaviour::BeginTransition(Action<> transitionActiveCallback) {
  Log::Info("Begin TRANSITION");
  Tween::KillAll(Image(), true);
  _image->SetColor(_closeColor);
  // Set before activation, because OnCreate hides the object unless this is already true.
  _triggered = true;
  Object().SetActive(true);
  FadeTo(_openColor, CrossfadeIn, std::move(transitionActiveCallback));
}

void CrossfadeBehaviour::EndTransition(Action<> transitionCompleteCallback) {
  Log::Info("End TRANSITION");
  Tween::KillAll(Image(), true);
  const auto hide = [this, transitionCompleteCallback] {
    Object().SetActive(false);
    transitionCompleteCallback();
  };
  // Scaled by the remaining cover: at alpha 0.5, a CrossfadeOut of 2 seconds takes 1.
  FadeTo(_closeColor, CrossfadeOut * _image->GetColor().a, {this, hide});
}

void CrossfadeBehaviour::FadeTo(Color color, float seconds, Action<> onComplete) {
  CanvasTween::Tint(_image, color, seconds)
      .SetEase(Ease::Linear)
      .SetClock(TweenClock::Real)
      .OnComplete(std::move(onComplete));
}

}  // namespace gc
