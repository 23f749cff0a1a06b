/*
 * Builds tweens of canvas components, each from a getter and a setter that `Property` binds to the
 * target.
 */
#include "engine/canvas/canvas_tween.h"

namespace gc::CanvasTween {
namespace {

// `T` and `Value` are each deduced twice, so the setter must be declared in the target's own class
// and take exactly the type of `to`. The lambdas copy the `Ref` and the member pointers, because
// the tween calls them after this function has returned.
template <class T, class Getter, class Value>
Tween Property(Ref<T> target, Getter get, void (T::*set)(Value), Value to, float seconds) {
  return Tween::Value(
      target, [=] { return std::invoke(get, *target); }, [=](Value value) { (*target.*set)(value); }, to,
      seconds);
}

}  // namespace

Tween AnchoredMove(Ref<CanvasRect> target, Vec2 to, float seconds) {
  return Property(target, &CanvasRect::AnchoredPosition, &CanvasRect::SetAnchoredPosition, to, seconds);
}

Tween Tint(Ref<CanvasDrawable> target, Color to, float seconds) {
  return Property(target, &CanvasDrawable::GetColor, &CanvasDrawable::SetColor, to, seconds);
}

Tween Fade(Ref<CanvasDrawable> target, float alpha, float seconds) {
  return Property(target, &CanvasDrawable::Alpha, &CanvasDrawable::SetAlpha, alpha, seconds);
}

Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
  return Property(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fill(Ref<CanvasImage> target, float amount, float seconds) {
  return Property(target, &CanvasImage::FillAmount, &CanvasImage::SetFillAmount, amount, seconds);
}

}  // namespace gc::CanvasTween
