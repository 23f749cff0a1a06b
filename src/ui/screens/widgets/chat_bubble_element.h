#pragma once

#include <string>

#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"

namespace gc {

/// What a customer says: a text beside an icon, or a text alone.
class ChatBubbleElement : public Component {
 public:
  void Describe(Fields& fields) override;

  void ToggleBubble(bool active) { Object().SetActive(active); }
  /// For both layouts.
  void SetBubbleText(const std::string& text);
  /// Switches to the layout with an icon.
  void SetIcon(Asset<Sprite> sprite);
  /// Switches to the layout of text alone: despite the name, no icon is shown.
  void SetEffectIcon() { ShowIconLayout(false); }
  void ToggleVipIcon(bool active) { _vipIcon->Object().SetActive(active); }

 private:
  void ShowIconLayout(bool withIcon);

  Ref<Label> _weedText;    ///< Beside the icon.
  Ref<Label> _amountText;  ///< Across the whole bubble.
  Ref<CanvasImage> _effectIcon;
  Ref<CanvasImage> _vipIcon;
};

}  // namespace gc
