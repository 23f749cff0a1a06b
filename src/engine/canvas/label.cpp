/*
 * Turns text into textured quads. `Layout` parses, lays out and shapes the text when it is first
 * needed and keeps the result, which `Build` and `DrawnArea` share. `Build` then goes over the
 * same glyphs once per layer, from the back forward: shadow, outline, fill.
 */
#include "engine/canvas/label.h"

namespace gc {

GC_COMPONENT(Label);

/// One pass over all the glyphs, so that no glyph's outline covers its neighbour.
struct Label::Layer {
  Color color;
  float growth = 0;  ///< Ems.
  Vec2 offset;       ///< Ems.
  bool takesTagColors = false;
};

void Label::Describe(Fields& fields) {
  CanvasDrawable::Describe(fields);
  fields.Add("text", _text);
  _format.Describe(fields);
  fields.Add("richText", _richText);
  fields.Add("outline", _outline);
  fields.Add("outlineColor", _outlineColor);
  fields.Add("shadow", _shadow);
  fields.Add("shadowColor", _shadowColor);
  fields.AfterRead([this] { InvalidateLayout(); });
}

void Label::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  InvalidateLayout();
}

const TextLayout& Label::Layout() const {
  const Rect area = Area();
  // Area and format are compared here, so `SetFormat` and a resized parent need no call to
  // `InvalidateLayout`. The text and `_richText` are not compared, so whatever changes them must
  // make that call.
  if (!_layout || _layout->area != area || _layout->format != _format) {
    TextLayout layout = LayOutText(_richText ? ParseRichText(_text) : ParsePlainText(_text), _format, area);
    ShapeGlyphs(layout.glyphs);
    _layout = {_format, area, std::move(layout)};
  }
  return _layout->layout;
}

Rect Label::DrawnArea() const {
  const TextLayout& layout = Layout();
  Rect area = layout.bounds;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    for (const Vec2& corner : glyph.corners) area = {glm::min(area.min, corner), glm::max(area.max, corner)};
  }
  return area;
}

void Label::Build(CanvasMesh& mesh, float) const {
  const TextLayout& layout = Layout();
  mesh.style = {.texture = &Font::Of(_format.font).Atlas(), .distanceField = true};
  if (_shadow != Vec2()) AddLayer(mesh, layout, {ShadowColor(), _outline, _shadow});
  if (_outline > 0) AddLayer(mesh, layout, {_outlineColor, _outline});
  // Opaque here because `AddLayer` multiplies by the label's alpha; otherwise 0.5 would end up as
  // 0.25.
  AddLayer(mesh, layout, {.color = GetColor().WithAlpha(1), .takesTagColors = true});
}

void Label::AddLayer(CanvasMesh& mesh, const TextLayout& layout, const Layer& layer) const {
  Font& font = Font::Of(_format.font);
  for (const PlacedGlyph& glyph : layout.glyphs) {
    Color color = layer.takesTagColors ? glyph.color.value_or(layer.color) : layer.color;
    color.a *= GetColor().a;
    const std::array<Vec2, 4> uvs = CornersOf(font.UvOf(glyph.code));
    // A weight of 0.02 with an outline of 0.08 puts the edge at 0.25.
    const float edge = Font::EdgeAt(glyph.weight + layer.growth);
    const auto corner = [&](int i) {
      // Multiplying by the glyph's size turns ems into units, so shadows grow with `<size>`.
      return FlatVertex{{glyph.corners[i] + layer.offset * glyph.size, 0}, uvs[i], color, edge};
    };
    mesh.AddQuad({corner(0), corner(1), corner(2), corner(3)});
  }
}

}  // namespace gc
