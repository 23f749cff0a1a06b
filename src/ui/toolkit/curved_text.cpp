/*
 * Treats a label's laid-out x as distance along a circle, and keeps the rectangle as long as the
 * arc.
 */
#include "ui/toolkit/curved_text.h"

#include "engine/canvas/canvas_rect.h"

namespace gc {

GC_COMPONENT(CurvedText);

namespace {

constexpr float kInsteadOfNothing = 0.001f;

float Positive(float value) { return value > 0 ? value : kInsteadOfNothing; }

}  // namespace

void CurvedText::Describe(Fields& fields) {
  Label::Describe(fields);
  fields.Add("radius", _radius);
  fields.Add("scaleFactor", _scaleFactor);
  fields.Add("wrapAngle", _wrapAngle);
}

void CurvedText::OnUpdate() {
  _radius = Positive(_radius);
  _scaleFactor = Positive(_scaleFactor);
  // With the defaults the radius is 0.5 * 100 = 50, so 360 degrees give a width of about 314.
  Get<CanvasRect>()->SetSize({CircleRadius() * Radians(_wrapAngle), Area().Size().y});
}

void CurvedText::ShapeGlyphs(std::span<PlacedGlyph> glyphs) const {
  const float radius = CircleRadius();
  for (PlacedGlyph& glyph : glyphs) {
    for (Vec2& corner : glyph.corners) {
      const float turn = corner.x / radius;
      // At radius 50, a corner at (0, 0) stays there, and one at (78.5, 0) turns a quarter circle
      // to about (50, -50).
      corner = Vec2(std::sin(turn), std::cos(turn)) * (radius + corner.y) - Vec2(0, radius);
    }
  }
}

// A text may be set before the first frame has mended the fields.
float CurvedText::CircleRadius() const { return Positive(_radius) * Positive(_scaleFactor); }

}  // namespace gc
