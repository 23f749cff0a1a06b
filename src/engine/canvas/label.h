#pragma once

#include <string>

#include "engine/canvas/canvas_drawable.h"
#include "engine/canvas/text_layout.h"

namespace gc {

/// Rich text (see `ParseRichText`) in its object's rectangle, on a canvas or by itself in the world. The
/// alpha of its colour fades all of it: tagged colours, outline and shadow.
class Label : public CanvasDrawable {
 public:
  void Describe(Fields& fields) override;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  const TextFormat& Format() const { return _format; }
  void SetFormat(const TextFormat& format) { _format = format; }

  Color OutlineColor() const { return _outlineColor; }
  void SetOutlineColor(Color color) { _outlineColor = color; }
  /// That of the outline until it is given one of its own.
  Color ShadowColor() const { return _shadowColor.value_or(_outlineColor); }
  void SetShadowColor(Color color) { _shadowColor = color; }

  /// The text as it is set now, in the object's own space.
  const TextLayout& Layout() const;

  void Build(CanvasMesh& mesh, float pixelsPerUnit) const override;

 protected:
  /// Lets a subclass move the corners of the glyphs each time the text has been set.
  virtual void ShapeGlyphs(std::span<PlacedGlyph> /*glyphs*/) const {}
  /// Has the text set again; for when `ShapeGlyphs` would now do something else.
  void InvalidateLayout() { _layout.reset(); }

  Rect DrawnArea() const override;

 private:
  struct Layer;
  struct CachedLayout {
    TextFormat format;
    Rect area;
    TextLayout layout;
  };

  void AddLayer(CanvasMesh& mesh, const TextLayout& layout, const Layer& layer) const;

  std::string _text;
  TextFormat _format;
  bool _richText = true;
  float _outline = 0;  ///< Ems; up to about 0.15.
  Color _outlineColor{0.153f, 0.188f, 0.247f};
  Vec2 _shadow;  ///< Its offset in ems; zero is none.
  std::optional<Color> _shadowColor;

  mutable std::optional<CachedLayout> _layout;
};

}  // namespace gc
