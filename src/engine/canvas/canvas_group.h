#pragma once

#include "engine/canvas/canvas_walk.h"

namespace gc {

/// Fades its object and all below it on the same canvas.
class CanvasGroup : public Component, public ICanvasModifier {
 public:
  void Describe(Fields& fields) override;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  /// Off, presses go through the whole group.
  void SetTakesPointer(bool takesPointer) { _takesPointer = takesPointer; }

  void Modify(CanvasLook& look) const override;

 private:
  float _alpha = 1;
  bool _takesPointer = true;
};

}  // namespace gc
