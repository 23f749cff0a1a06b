#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace gc {

/// Motion that content asks for and no code has to know of: a bobbing arrow, a turning fan, a pop (see
/// docs/effects.md). It plays when it is switched on, and puts the object back when it is switched off.
class TweenPlayer : public Component {
 public:
  void Describe(Fields& fields) override;

  /// From the beginning, wherever it has got to.
  void Play();

 protected:
  void OnEnable() override;
  void OnDisable() override { Rewind(); }

 private:
  void Rewind();
  void Show(float share);

  // How far from rest it goes: in its parent's space, about its own axes, and as a factor.
  std::optional<Vec3> _move;
  std::optional<Vec3> _rotate;
  std::optional<Vec3> _scale;
  float _seconds = 1;
  float _delay = 0;
  Ease _ease = Ease::InOutSine;
  int _loops = Tween::kForever;
  LoopType _loopType = LoopType::Yoyo;
  TweenClock _clock = TweenClock::Scaled;

  Tween _tween;
  bool _isAtRest = true;
  Vec3 _restPosition;
  Quat _restRotation;
  Vec3 _restScale;
};

}  // namespace gc
