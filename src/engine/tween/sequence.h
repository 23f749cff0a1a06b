#pragma once

#include "engine/tween/tween.h"

namespace gc {

/// Tweens on one timeline, which is itself a tween: it can be delayed, looped (restart or yoyo) and killed,
/// and its clock drives them all. Fill it first, in the frame that its members were started in.
///
///     Sequence(this).AppendInterval(2.8f).Append(Tween::ShakeRotation(_chest, Vec3(10), 0.8f)).SetLoops(3);
class Sequence : public Tween {
 public:
  /// It ends with `owner`, and its members end with it.
  explicit Sequence(TweenTarget owner);

  /// After all that it holds so far. Fails for a tween that is speed-based or loops for ever.
  Sequence& Append(const Tween& member);
  /// Together with what was appended last.
  Sequence& Join(const Tween& member);
  Sequence& AppendInterval(float seconds);

  Sequence& AppendCallback(Action<> action);
  template <class Owner, class Handler>
  Sequence& AppendCallback(Owner* owner, Handler handler) {
    return AppendCallback({owner, std::move(handler)});
  }

 private:
  TweenTarget _owner;
  float _lastAppendedAt = 0;
};

}  // namespace gc
