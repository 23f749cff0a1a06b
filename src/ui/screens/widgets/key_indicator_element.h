#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_rect.h"

namespace gc {

/// The strip of slots that shows how many keys the player holds. It slides in from the right edge.
class KeyIndicatorElement : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Slides in (`state`) or out after `delay`; with `resetToInitial`, from fully shown. `onComplete` comes
  /// after `duration`, whatever the delay, unless another toggle comes first.
  void Toggle(bool state, float duration = 0.5f, float delay = 0, Action<> onComplete = {},
              bool resetToInitial = false);
  const std::vector<Ref<CanvasImage>>& KeyImages() const { return _keyImages; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  Routine ToggleRoutine(Vec2 to, float duration, float delay, Action<> onComplete);

  std::vector<Ref<CanvasImage>> _keyImages;
  Asset<Sprite> _emptyKeySprite;
  Asset<Sprite> _filledKeySprite;
  Ref<CanvasRect> _container;           ///< Anchored at the right edge, and placed as it is when shown.
  std::optional<Vec2> _showenPosition;  ///< Read at the first toggle, which may come before this has woken.
};

}  // namespace gc
