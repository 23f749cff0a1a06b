#pragma once

#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/text_layout.h"

namespace gc {

/// Sets the active children that have a `CanvasRect` side by side in its object's rectangle. It moves them
/// only when their places change, so that they can be tweened in between.
class RowLayout : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Happens late in every frame; for a caller who needs the places now.
  void Arrange();

 protected:
  void OnLateUpdate() override { Arrange(); }

 private:
  struct Place {
    Ref<CanvasRect> child;
    Vec2 position;

    bool operator==(const Place&) const = default;
  };

  std::vector<Place> Places() const;

  Vec2 _spacing{20};
  Alignment _align = Alignment::Center;
  int _perRow = 0;  ///< Children before the next row begins: 1 makes a column, 0 is no limit.

  std::vector<Place> _places;
};

}  // namespace gc
