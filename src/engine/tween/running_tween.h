#pragma once

#include <memory>

#include "engine/tween/tween.h"

namespace gc {

/// The state behind a `Tween` handle: it turns time into loops, eased shares and callbacks.
class RunningTween {
 public:
  RunningTween(TweenTarget target, std::unique_ptr<TweenMotion> motion, float seconds)
      : seconds(seconds), _target(target), _motion(std::move(motion)) {}

  const TweenTarget& Target() const { return _target; }
  TweenMotion& Motion() const { return *_motion; }
  bool HasEnded() const { return _hasEnded || _target.IsGone() || (_sequence && _sequence->HasEnded()); }
  bool IsEndless() const { return loops == Tween::kForever && seconds > 0; }
  /// With its delay and all its loops.
  double TotalSeconds() const { return delay + static_cast<double>(seconds) * LoopCount(); }

  /// From now on the sequence seeks it instead of a clock, and it lasts as long as the sequence does.
  void JoinSequence(std::shared_ptr<const RunningTween> sequence) { _sequence = std::move(sequence); }
  bool IsInSequence() const { return _sequence != nullptr; }

  void Advance(float deltaSeconds) { Seek(_time + deltaSeconds); }
  /// Shows it as it is that long after its start. Callbacks run only on the way forward.
  void Seek(double time);
  void Kill(bool complete);

  float seconds;  ///< Of one loop; a speed until a speed-based tween begins.
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  TweenClock clock = TweenClock::Scaled;
  bool isSpeedBased = false;
  Action<> onLoop;
  Action<> onComplete;

 private:
  int LoopCount() const { return std::max(loops, 1); }
  bool IsFinished() const { return !IsEndless() && _loopsDone >= LoopCount(); }

  void Begin();
  void SeekMotion(double time);
  void FinishLoop();
  void Show(float progress);

  TweenTarget _target;
  std::unique_ptr<TweenMotion> _motion;
  std::shared_ptr<const RunningTween> _sequence;
  double _time = 0;
  int _loopsDone = 0;
  bool _hasBegun = false;
  bool _isUnderWay = false;  ///< Begun, and not wound back to before its start since.
  bool _hasEnded = false;
};

}  // namespace gc
