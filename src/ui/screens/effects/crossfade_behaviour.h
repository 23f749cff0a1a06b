#pragma once

#include "engine/canvas/canvas_image.h"
#include "engine/scene/component.h"

namespace gc {

/// Covers the screen between levels, in real time. A fade that begins while another runs first completes that
/// one, its callback included.
class CrossfadeBehaviour : public Component {
 public:
  static Ref<CrossfadeBehaviour> Instance() { return _instance; }
  static void SetInstance(Ref<CrossfadeBehaviour> instance) { _instance = instance; }

  void Describe(Fields& fields) override;

  /// Calls back once the screen is covered.
  void BeginTransition(Action<> transitionActiveCallback = {});
  /// Calls back once the screen is clear again.
  void EndTransition(Action<> transitionCompleteCallback = {});

  /// The image of its own object, whose colour in content is the covering one.
  Ref<CanvasImage> Image();

  float CrossfadeIn = 0;   ///< Seconds.
  float CrossfadeOut = 0;  ///< Seconds, from fully covered.

 protected:
  void OnCreate() override;

 private:
  void FadeTo(Color color, float seconds, Action<> onComplete);

  static inline Ref<CrossfadeBehaviour> _instance;

  Ref<CanvasImage> _image;
  Color _openColor;
  Color _closeColor;
  bool _triggered = false;
};

}  // namespace gc
