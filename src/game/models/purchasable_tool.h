#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/models/enumerations.h"

namespace gc {

/// A bong, pipe or ashtray that the shop sells.
struct PurchasableTool {
  void Describe(Fields& fields);

  std::string toolName;
  Asset<Sprite> image;
  int type = 0;  ///< A `PurchasableToolType`.
  int price = 0;
};

/// One of a level's sale tools.
using PurchasableToolPtr = std::shared_ptr<const PurchasableTool>;

/// Says which sale tool a model stands for.
class PurchasableToolBehaviour : public Component {
 public:
  PurchasableToolPtr purchasableToolData;
};

}  // namespace gc
