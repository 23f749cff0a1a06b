#pragma once

#include <optional>

#include "engine/canvas/canvas_rect.h"
#include "engine/input/pointer.h"
#include "platform/ad_mediation.h"

namespace gc {

/// A house ad along an edge of the screen. It keeps the presses that begin on it from the game.
class HouseBanner : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetPosition(BannerPosition position) { _position = position; }

 protected:
  void OnEnable() override { Place(); }
  void OnUpdate() override { Place(); }
  void OnDisable() override { _cover.reset(); }

 private:
  void Place();

  Ref<CanvasRect> _strip;  ///< A child of the canvas, anchored in its middle.

  BannerPosition _position = BannerPosition::BottomCenter;
  Rect _coveredArea;
  std::optional<PointerCover> _cover;
};

}  // namespace gc
