/*
 * Plays a tween from 0 to 1 and turns that share into offsets from the object's rest pose. The
 * first Show after a rewind stores the pose, and later ones build on it and not on the present
 * values. Rewind kills the tween and restores the pose, and Play rewinds before it starts anew.
 */
#include "engine/tween/tween_player.h"

namespace gc {

GC_COMPONENT(TweenPlayer);

void TweenPlayer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("move", _move);
  fields.Add("rotate", _rotate);
  fields.Add("scale", _scale);
  fields.Add("seconds", _seconds);
  fields.Add("delay", _delay);
  fields.Add("ease", _ease);
  fields.Add("loops", _loops);
  fields.Add("loopType", _loopType);
  fields.Add("clock", _clock);
}

void TweenPlayer::Play() {
  Rewind();
  _tween = Tween::Value(
               this, [] { return 0.0f; }, [this](float share) { Show(share); }, 1, _seconds)
               .SetDelay(_delay)
               .SetEase(_ease)
               .SetClock(_clock)
               .SetLoops(_loops, _loopType);
}

void TweenPlayer::OnEnable() { Play(); }

void TweenPlayer::Rewind() {
  _tween.Kill();
  // At share 0 each offset is nothing, so this writes the rest pose back. If nothing was shown, no
  // pose is stored and the object is left alone.
  if (!_isAtRest) Show(0);
  _isAtRest = true;
}

void TweenPlayer::Show(float share) {
  SceneObject& object = Object();
  // Read this late because whoever makes the object often places it after it is switched on.
  if (std::exchange(_isAtRest, false)) {
    _restPosition = object.LocalPosition();
    _restRotation = object.LocalRotation();
    _restScale = object.LocalScale();
  }
  if (_move) object.SetLocalPosition(_restPosition + *_move * share);
  if (_rotate) object.SetLocalRotation(_restRotation * Euler(*_rotate * share));
  // With a factor of 2, share 0.5 gives 1.5 times the rest scale.
  if (_scale) object.SetLocalScale(_restScale * LerpUnclamped(Vec3(1), *_scale, share));
}

}  // namespace gc
