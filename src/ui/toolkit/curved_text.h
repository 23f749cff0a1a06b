#pragma once

#include "engine/canvas/label.h"

namespace gc {

/// A label bent round a circle whose top touches its origin. It keeps its `CanvasRect` as wide as the arc.
class CurvedText : public Label {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnUpdate() override;
  void ShapeGlyphs(std::span<PlacedGlyph> glyphs) const override;

 private:
  float CircleRadius() const;

  float _radius = 0.5f;
  float _scaleFactor = 100;  ///< Canvas units for a radius of 1.
  float _wrapAngle = 360;    ///< Degrees that a text which fills the label covers.
};

}  // namespace gc
