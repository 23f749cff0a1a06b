#pragma once

#include "engine/canvas/canvas_image.h"
#include "engine/tween/tween.h"

namespace gc {

/// Shows how much of a code has been read, by the fill of the first image below it.
class QrReaderProgressBarElement : public Component {
 public:
  /// Drains the bar smoothly.
  void EmptyProgress();
  /// Sets the fill at once, and stops any draining.
  void FillProgress(float amount);
  void ToggleProgressView(bool shown) { _progressImage->Object().SetActive(shown); }

 protected:
  void OnCreate() override;

 private:
  Ref<CanvasImage> _progressImage;
  Tween _emptyTween;
};

}  // namespace gc
