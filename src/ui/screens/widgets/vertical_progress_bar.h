#pragma once

#include "engine/core/global.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace gc {

/// The gauge whose arrow climbs through four colours during a drag on a joint. It is driven through the
/// statics.
class VerticalProgressBar : public Component {
 public:
  enum class AreaType { Yellow, Orange, Green, Red };

  /// A stretch of the arrow's heights, both ends included.
  struct Area {
    bool IsArrowInArea(float current) const { return Start <= current && current <= Finish; }

    float Start = 0;
    float Finish = 0;
    VerticalProgressBar::AreaType AreaType = VerticalProgressBar::AreaType::Yellow;
  };

  /// Shows the gauge, at its bottom, on the next frame at which one exists. Until the next activation,
  /// `onEnteredRedArea` is called each time the arrow goes into the red.
  static void Activate(Action<> onEnteredRedArea);
  static void Stop() { _stoped.Raise(); }
  /// `progress` runs from 0 to 1.
  static void UpdateValue(float progress, Ease ease) { *_progress = Eased(ease, progress); }
  /// The area under the arrow; an edge belongs to the lower one.
  static Area GetArea();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { _activated.Add(this, &VerticalProgressBar::OnActivated); }
  void OnPhysicsStep() override;

 private:
  void OnActivated();
  void OnStopped();
  void PlaceArrow();

  static inline StaticEvent<> _activated;
  static inline StaticEvent<> _stoped;
  static inline Global<Action<>> _enteredRedArea;
  static inline Global<float> _progress;

  Ref<SceneObject> _content;
  Ref<SceneObject> _arrow;
  bool _isActivated = false;
  bool _inRedArea = false;
};

}  // namespace gc
