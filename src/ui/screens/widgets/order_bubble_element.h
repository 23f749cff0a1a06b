#pragma once

#include "engine/canvas/canvas_image.h"
#include "engine/scene/component.h"

namespace gc {

/// Reminds the player of what was ordered. It starts hidden.
class OrderBubbleElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void ToggleBubbleDisplay(bool shown) { _bubleDisplay->SetActive(shown); }
  /// Shows the bubble with a picture of the needed item.
  void ActivateBubble(Asset<Sprite> sprite);

 protected:
  void OnCreate() override { ToggleBubbleDisplay(false); }

 private:
  Ref<SceneObject> _bubleDisplay;
  Ref<CanvasImage> _neededItemIcon;
};

}  // namespace gc
