#pragma once

#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_rect.h"

namespace gc {
namespace Assets::Game::Scripts::Views::Elements {

/// Shows the weight poured from the jar against the weight that was ordered, which is at the bar's middle.
class HorizontalScaleBar : public Component {
 public:
  /// The weighing job raises this with the required weight and the weight poured so far. A bar listens while
  /// it is shown.
  static inline StaticEvent<float, float> UpdateProgress;

  static void ToggleScaleBar(bool isActive) { _activate.Raise(isActive); }

  void Describe(Fields& fields) override;

  void ToggleBar(bool isActive);

 protected:
  void OnCreate() override;

 private:
  void OnUpdateProgress(float requiredWeight, float currentWeight);

  static inline StaticEvent<bool> _activate;

  Ref<SceneObject> _content;
  Ref<CanvasRect> _indicator;  ///< Anchored at the background's left end.
  Ref<CanvasImage> _backgroundImage;
  int _progressMaxValue = 0;  ///< The indicator's whole travel.
};

}  // namespace Assets::Game::Scripts::Views::Elements

using Assets::Game::Scripts::Views::Elements::HorizontalScaleBar;

}  // namespace gc
