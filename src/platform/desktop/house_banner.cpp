#include "platform/desktop/house_banner.h"

#include "engine/canvas/canvas.h"

namespace gc {

GC_COMPONENT(HouseBanner);

void HouseBanner::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Require("strip", _strip);
}

/// Every frame, because the window may change its shape.
void HouseBanner::Place() {
  const float toEdge = (Canvas::Size().y - _strip->Size().y) / 2;
  _strip->SetAnchoredPosition({0, _position == BannerPosition::TopCenter ? toEdge : -toEdge});

  const SceneObject& strip = _strip->Object();
  const Rect area{strip.TransformPoint({_strip->Area().min, 0}),
                  strip.TransformPoint({_strip->Area().max, 0})};
  if (_cover && area == _coveredArea) return;

  _coveredArea = area;
  _cover.emplace(area);
}

}  // namespace gc
