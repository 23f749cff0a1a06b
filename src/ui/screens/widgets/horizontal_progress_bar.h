#pragma once

#include "engine/canvas/canvas_image.h"
#include "engine/core/global.h"
#include "engine/scene/component.h"

namespace gc {

/// The fill bar that several minigames share. They drive every such bar in the scene through the statics.
class HorizontalProgressBar : public Component {
 public:
  /// Shows the bar, empty, on the next frame at which one exists.
  static void Activate();
  static void Stop() { _stoped.Raise(); }
  /// From 0 to 1. The bar follows at the next physics step.
  static void UpdateValue(float progress) { *_progress = progress; }

  void Describe(Fields& fields) override;

  void Fill(float progress) { _fillImage->SetFillAmount(progress); }

 protected:
  void OnCreate() override { _activated.Add(this, &HorizontalProgressBar::OnActivated); }
  void OnPhysicsStep() override;

 private:
  void OnActivated();
  void OnStopped();

  static inline StaticEvent<> _activated;
  static inline StaticEvent<> _stoped;
  static inline Global<float> _progress;

  Ref<SceneObject> _content;
  Ref<CanvasImage> _fillImage;
  bool _isActivated = false;
};

}  // namespace gc
