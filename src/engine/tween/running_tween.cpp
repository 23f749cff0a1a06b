/*
 * Turns a time into finished loops and a share of the current one. Seek takes off the delay,
 * SeekMotion begins the motion once and finishes each loop due, and Show applies the easing.
 */
#include "engine/tween/running_tween.h"

namespace gc {
namespace {

/// Frame times are rounded, and thirty sixtieths of a second must still end a tween of half a second.
constexpr double kSlackSeconds = 1e-5;

}  // namespace

void RunningTween::Seek(double time) {
  if (HasEnded()) return;

  _time = time;
  if (!Guarded(_target.Life(), [&] { SeekMotion(time - delay); })) _hasEnded = true;
}

void RunningTween::Kill(bool complete) {
  // Infinite time makes all remaining loops due; an endless tween would never get through them.
  if (complete && !IsEndless()) Seek(kInfinity);
  _hasEnded = true;
}

void RunningTween::Begin() {
  _hasBegun = true;
  _motion->Begin();
  // A span of 12 at speed 3 lasts 4 seconds.
  if (isSpeedBased) seconds = seconds > 0 ? _motion->Span() / seconds : 0;
}

void RunningTween::SeekMotion(double time) {
  if (time + kSlackSeconds < 0) {
    _loopsDone = 0;
    if (std::exchange(_isUnderWay, false)) {
      Show(0);
      _motion->Restart();
    }
    return;
  }

  if (!_hasBegun) Begin();
  _isUnderWay = true;

  double loopsDue = seconds > 0 ? std::floor((time + kSlackSeconds) / seconds) : LoopCount();
  if (!IsEndless()) loopsDue = std::min<double>(loopsDue, LoopCount());
  if (loopsDue < _loopsDone) _loopsDone = static_cast<int>(loopsDue);
  while (_loopsDone < loopsDue && !HasEnded()) FinishLoop();

  // A tween of no length has finished by now, so this does not divide by zero.
  if (!IsFinished() && !HasEnded()) Show(static_cast<float>(time / seconds - _loopsDone));
}

void RunningTween::FinishLoop() {
  Show(1);
  if (HasEnded()) return;

  ++_loopsDone;
  const bool wasLast = IsFinished();
  // Set before the callbacks, so they already find the tween ended.
  if (wasLast && !IsInSequence()) _hasEnded = true;
  if (!wasLast && loopType == LoopType::Restart) _motion->Restart();

  onLoop();
  if (wasLast) onComplete();
}

void RunningTween::Show(float progress) {
  const bool isBackwards = loopType == LoopType::Yoyo && _loopsDone % 2 == 1;
  const int lead = loopType == LoopType::Incremental ? _loopsDone : 0;
  // In an odd yoyo loop, progress 0.25 is eased as 0.75.
  _motion->Show(static_cast<float>(lead) + Eased(ease, isBackwards ? 1 - progress : progress));
}

}  // namespace gc
