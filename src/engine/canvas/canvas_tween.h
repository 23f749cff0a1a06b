#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/tween/tween.h"

/// Tweens of what only canvas elements have. Moving, turning and scaling them is `Tween`'s.
namespace gc::CanvasTween {

Tween AnchoredMove(Ref<CanvasRect> target, Vec2 to, float seconds);
/// The colour of an image or a label.
Tween Tint(Ref<CanvasDrawable> target, Color to, float seconds);
Tween Fade(Ref<CanvasDrawable> target, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds);
Tween Fill(Ref<CanvasImage> target, float amount, float seconds);

}  // namespace gc::CanvasTween
