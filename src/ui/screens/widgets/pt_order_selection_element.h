#pragma once

#include "engine/canvas/canvas_image.h"
#include "game/models/purchasable_tool.h"

namespace gc {

/// Makes the button of its object stand for one of the tools on sale.
class PTOrderSelectionElement : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Shows the tool's picture, and makes `onClickAction` the button's only listener.
  void SetButtonData(PurchasableToolPtr toolData, Action<PurchasableToolPtr> onClickAction);
  const PurchasableToolPtr& ToolData() const { return _toolData; }

 private:
  Ref<CanvasImage> _toolImage;
  PurchasableToolPtr _toolData;
};

}  // namespace gc
